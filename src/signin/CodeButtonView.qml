import QtQuick
import Yarrowlet

// The "获取验证码" button with its resend count-down; `button` is the controller's CodeButton.
SignInButton {
    id: codeButtonView
    property CodeButton button: null
    enabled: button ? button.enabled : true
    title: button ? button.title : ""
    color: button ? button.backgroundImageColor : "transparent"
    opacity: enabled ? 1 : 0.85
}

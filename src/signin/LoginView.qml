import QtQuick
import Yarrowlet

// The login screen: logo, the form panel with the phone and password fields, the login and
// register buttons, and the forgotten-password link near the bottom.
Rectangle {
    id: view
    required property LoginViewController controller
    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)

    SignInArt {
        id: logo
        name: "login_logo"
        x: (view.width - 85) / 2
        y: 20
        width: 85
        height: 85
    }

    Rectangle {
        id: panel
        x: 15
        y: logo.y + logo.height + 20
        width: view.width - 30
        height: 100.5
        radius: 4
        clip: true
        color: "white"

        UIconTextField {
            id: phoneField
            field: view.controller.phone_field
            x: 5
            y: 10
            width: panel.width - 15
            height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
        Rectangle {
            id: separator
            x: 0
            y: phoneField.y + phoneField.height + 10
            width: panel.width
            height: Hairline.width
            color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
        }
        UIconTextField {
            field: view.controller.password_field
            x: 5
            y: separator.y + separator.height + 10
            width: panel.width - 15
            height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
    }

    SignInButton {
        id: loginButton
        x: 15
        y: panel.y + panel.height + 40
        width: (view.width - 40) / 2
        height: 40
        color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
        title: "登录"
        onTapped: view.controller.login()
    }

    SignInButton {
        x: loginButton.x + loginButton.width + 10
        y: loginButton.y
        width: (view.width - 40) / 2
        height: 40
        color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
        title: "注册"
        onTapped: view.controller.regist()
    }

    SignInButton {
        x: (view.width - 200) / 2
        y: view.height - 60
        width: 200
        height: 30
        title: "忘记密码？请点击这里"
        titleColor: "#555555"
        fontSize: 16
        onTapped: view.controller.forgetPass()
    }
}

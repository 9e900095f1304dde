import QtQuick
import Yarrowlet

// The first password screen: the phone number, the SMS code with its button, "下一步", and the
// customer-service link near the bottom.
Rectangle {
    id: view
    required property ForgetPasswordController controller
    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
    readonly property color blue: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)

    Rectangle {
        id: panel
        x: 15; y: 20; width: view.width - 30; height: 100.5
        radius: 4
        clip: true
        color: "white"

        UIconTextField {
            id: phoneField
            field: view.controller.phone_field
            x: 5; y: 10; width: panel.width - 15; height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
        Rectangle {
            id: separator
            y: phoneField.y + 40; width: panel.width; height: Hairline.width
            color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
        }
        UIconTextField {
            id: codeField
            field: view.controller.code_field
            x: 5; y: separator.y + 10.5; width: panel.width - 135; height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
        CodeButtonView {
            button: view.controller.codeButton
            x: codeField.x + codeField.width; y: codeField.y; width: 120; height: 30
            fontSize: 14
            onTapped: view.controller.getCode()
        }
    }

    SignInButton {
        x: 15; y: panel.y + panel.height + 40; width: view.width - 30; height: 40
        color: view.blue
        title: "下一步"
        fontSize: 14
        onTapped: view.controller.next()
    }

    SignInButton {
        x: 0; y: view.height - 60; width: view.width; height: 20
        title: "问题依然没有解决？点击这里联系客服！"
        titleColor: "#555555"
        fontSize: 16
        onTapped: view.controller.contact()
    }
}

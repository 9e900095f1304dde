import QtQuick
import Yarrowlet

// The second password screen: the old password (only when changing it), the new password
// twice and "下一步".
Rectangle {
    id: view
    required property ChangePasswordController controller
    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
    readonly property bool isModify: view.controller.isModify
    readonly property color separatorColor: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

    Rectangle {
        id: panel
        x: 15; y: 20; width: view.width - 30; height: view.isModify ? 151 : 100.5
        radius: 4
        clip: true
        color: "white"

        UIconTextField {
            id: oldField
            visible: view.isModify
            field: view.controller.old_pass_field
            x: 5; y: 10; width: panel.width - 15; height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
        Rectangle {
            id: oldSeparator
            visible: view.isModify
            y: oldField.y + 40; width: panel.width; height: Hairline.width
            color: view.separatorColor
        }
        UIconTextField {
            id: newField
            field: view.controller.pass_field
            x: 5; y: view.isModify ? oldSeparator.y + 10.5 : 10
            width: panel.width - 15; height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
        Rectangle {
            id: separator
            y: newField.y + 40; width: panel.width; height: Hairline.width
            color: view.separatorColor
        }
        UIconTextField {
            field: view.controller.check_field
            x: 5; y: separator.y + 10.5; width: panel.width - 15; height: 30
            onReturnPressed: view.controller.textFieldShouldReturn(field)
        }
    }

    SignInButton {
        x: 15; y: panel.y + panel.height + 40; width: view.width - 30; height: 40
        color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
        title: "下一步"
        onTapped: view.controller.next()
    }
}

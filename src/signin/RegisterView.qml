import QtQuick
import Yarrowlet

// The sign-up form in a vertically bouncing scroll area: phone, SMS code with its button,
// password twice, the invite code, the agreement tick box and the register button; the link
// back to the login screen near the bottom.
Rectangle {
    id: view
    required property RegisterViewController controller
    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)

    readonly property color blue: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
    readonly property color separatorColor: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

    Flickable {
        id: backgroundView
        anchors.fill: parent
        contentWidth: width
        contentHeight: height
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.VerticalFlick

        Rectangle {
            id: panel
            x: 15
            y: 20
            width: view.width - 30
            height: 201.5
            radius: 4
            clip: true
            color: "white"

            UIconTextField {
                id: phoneField
                field: view.controller.phone_field
                x: 5; y: 10; width: panel.width - 15; height: 30
                onEditingBegan: view.controller.textFieldDidBeginEditing(field)
                onReturnPressed: view.controller.textFieldShouldReturn(field)
            }
            Rectangle {
                id: separator1
                y: phoneField.y + 40; width: panel.width; height: Hairline.width
                color: view.separatorColor
            }
            UIconTextField {
                id: codeField
                field: view.controller.code_field
                x: 5; y: separator1.y + 10.5; width: panel.width - 115; height: 30
                onEditingBegan: view.controller.textFieldDidBeginEditing(field)
                onReturnPressed: view.controller.textFieldShouldReturn(field)
            }
            CodeButtonView {
                button: view.controller.codeButton
                x: codeField.x + codeField.width; y: codeField.y; width: 100; height: 30
                fontSize: 13
                onTapped: view.controller.getCode()
            }
            Rectangle {
                id: separator2
                y: codeField.y + 40; width: panel.width; height: Hairline.width
                color: view.separatorColor
            }
            UIconTextField {
                id: passField
                field: view.controller.pass_field
                x: 5; y: separator2.y + 10.5; width: panel.width - 15; height: 30
                onEditingBegan: view.controller.textFieldDidBeginEditing(field)
                onReturnPressed: view.controller.textFieldShouldReturn(field)
            }
            Rectangle {
                id: separator3
                y: passField.y + 40; width: panel.width; height: Hairline.width
                color: view.separatorColor
            }
            UIconTextField {
                field: view.controller.check_field
                x: 5; y: separator3.y + 10.5; width: panel.width - 15; height: 30
                onEditingBegan: view.controller.textFieldDidBeginEditing(field)
                onReturnPressed: view.controller.textFieldShouldReturn(field)
            }
        }

        Rectangle {
            id: invitePanel
            x: 15
            y: panel.y + panel.height + 10
            width: view.width - 30
            height: 50
            radius: 4
            clip: true
            color: "white"
            UIconTextField {
                field: view.controller.invite_code_field
                x: 5; y: 10; width: invitePanel.width - 15; height: 30
                onEditingBegan: view.controller.textFieldDidBeginEditing(field)
                onReturnPressed: view.controller.textFieldShouldReturn(field)
            }
        }

        Item {
            id: tickBox
            x: 15; y: invitePanel.y + invitePanel.height + 5; width: 30; height: 30
            SignInArt {
                anchors.fill: parent
                name: view.controller.agree_usr_agreement ? "check_box_selected" : "check_box"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.controller.choice()
            }
        }
        Text {
            id: readLabel
            x: tickBox.x + tickBox.width; y: invitePanel.y + invitePanel.height + 10
            width: 48; height: 20
            text: "我已阅读"
            font.family: "Helvetica"; font.pixelSize: 12
            color: "grey"
            verticalAlignment: Text.AlignVCenter
        }
        SignInButton {
            id: agreementLink
            x: readLabel.x + readLabel.width; y: invitePanel.y + invitePanel.height + 5
            width: 60; height: 30
            title: "「雅洛」"
            titleColor: view.blue
            fontSize: 12
            onTapped: view.controller.agreement()
        }
        Text {
            x: agreementLink.x + agreementLink.width; y: readLabel.y
            width: 48; height: 20
            text: "相关协议"
            font.family: "Helvetica"; font.pixelSize: 12
            color: "grey"
            verticalAlignment: Text.AlignVCenter
        }

        SignInButton {
            x: 15; y: agreementLink.y + agreementLink.height + 10
            width: view.width - 30; height: 40
            color: view.blue
            title: "注册"
            onTapped: view.controller.regist()
        }

        SignInButton {
            x: (view.width - 300) / 2; y: view.height - 60
            width: 300; height: 20
            title: "如果您已注册过账号，请点击这里登录！"
            titleColor: "#555555"
            fontSize: 16
            onTapped: view.controller.login()
        }
    }
}

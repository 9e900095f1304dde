import QtQuick
import QtQuick.Controls
import Yarrowlet

// The image-captcha card over the window: the dimming overlay, the 250 x 310 card (title,
// code field, error line, captcha image, "看不清，换一张", "确认提交") and the close button
// under it. It grows in from half size and fades out when closed.
Item {
    id: root
    required property YarroImageCodeViewController controller
    readonly property color blue: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
    // False for the first frame, so the card grows in from half size.
    property bool appeared: false
    readonly property bool shown: appeared && root.controller.shown
    Component.onCompleted: appeared = true

    // The dimming layer: a touch only hides the keyboard.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: root.shown ? 0.5 : 0
        Behavior on opacity { NumberAnimation { duration: 360 } }
        MouseArea {
            anchors.fill: parent
            onClicked: root.controller.hideKeyBoard()
        }
    }

    Rectangle {
        id: card
        width: 250
        height: 310
        x: (root.width - width) / 2
        y: (root.height - height) / 2 - 64
        radius: 10
        clip: true
        color: "white"
        scale: root.shown ? 1 : 0.5
        opacity: root.shown ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 360 } }
        Behavior on opacity { NumberAnimation { duration: 360 } }

        Text {
            id: title
            x: 0; y: 26; width: 250; height: 20
            text: "请输入识别码"
            font.family: "Helvetica"; font.pixelSize: 20
            color: root.blue
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            id: caption
            x: 21.5; y: title.y + title.height + 25; width: 60; height: 30
            text: "验证码"
            font.family: "Helvetica"; font.pixelSize: 16
            color: "grey"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        TextField {
            id: codeField
            x: caption.x + caption.width + 7; y: caption.y; width: 140; height: 30
            padding: 4
            background: Rectangle {
                border.width: 1
                border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
            }
            text: root.controller.codeText
            onTextEdited: root.controller.codeText = text
            onAccepted: root.controller.textFieldShouldReturn()
        }
        Text {
            id: hint
            x: 10; y: codeField.y + codeField.height + 15; width: 230; height: 20
            text: root.controller.hintText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Helvetica"; font.pixelSize: 14
            color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            id: imageBox
            x: 56; y: hint.y + hint.height + 10; width: 138; height: 55
            color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)
            ImageCanvas {
                objectName: "captchaImage"
                anchors.fill: parent
                image: root.controller.codeImage
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 24
                height: 24
                running: root.controller.is_loading
                visible: running
            }
        }
        SignInButton {
            x: 15; y: imageBox.y + imageBox.height + 10; width: 220; height: 30
            radius: 5
            title: "看不清，换一张"
            titleColor: root.blue
            fontSize: 14
            onTapped: root.controller.refreshCodeImage()
        }
        SignInButton {
            x: 15; y: card.height - 59; width: 220; height: 44
            radius: 5
            color: root.blue
            title: "确认提交"
            onTapped: root.controller.buttonAction()
        }
    }

    SignInButton {
        x: (root.width - 30) / 2
        y: card.y + card.height + 30
        width: 30
        height: 30
        opacity: root.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 360 } }
        onTapped: root.controller.closeAction()
        SignInArt {
            anchors.fill: parent
            name: "msg_close"
        }
    }

    Connections {
        target: root.controller
        function onEndEditing() {
            codeField.focus = false
            Ui.hideKeyboard()
        }
    }
}

import QtQuick
import Yarrowlet

// The identity number in a one-row list; the row opens the editor.
Rectangle {
    id: view
    required property IdentityCardController controller
    color: Qt.rgba(239 / 255, 239 / 255, 244 / 255, 1)

    Rectangle {
        y: 10
        width: view.width
        height: 50
        color: tap.pressed ? Qt.rgba(217 / 255, 217 / 255, 217 / 255, 1) : "white"
        Text {
            x: 15
            anchors.verticalCenter: parent.verticalCenter
            text: "身份证号"
            textFormat: Text.PlainText
            font.pixelSize: 17
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 35
            anchors.verticalCenter: parent.verticalCenter
            text: view.controller.number
            textFormat: Text.PlainText
            font.pixelSize: 15
            color: "gray"
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: 15
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            textFormat: Text.PlainText
            color: Qt.rgba(199 / 255, 199 / 255, 204 / 255, 1)
            font.pixelSize: 22
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            onClicked: view.controller.openEditor()
        }
    }
}

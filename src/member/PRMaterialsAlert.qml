import QtQuick
import Yarrowlet

// The card asking for the profile's interests, with a red packet as the reward.
Item {
    id: view
    required property PRMaterialsAlertViewController controller
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.85 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: card
        width: view.controller.cardWidth
        height: view.controller.cardHeight
        anchors.centerIn: parent
        radius: 5
        clip: true
        color: "white"
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }

        Text {
            y: 40; width: card.width; height: 50
            text: "完善兴趣爱好\n立即获得红包"; textFormat: Text.PlainText
            font.family: "Helvetica"; font.pixelSize: 20; color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        }
        Image {
            x: card.width - 45; y: 5; width: 40; height: 40
            source: Ui.asset("close_x")
            fillMode: Image.Pad
            MouseArea { anchors.fill: parent; onClicked: view.controller.close() }
        }
        Image {
            x: view.controller.pictureFrame.x; y: view.controller.pictureFrame.y
            width: view.controller.pictureFrame.width; height: view.controller.pictureFrame.height
            source: Ui.asset("peploe")
            sourceSize.width: 310; sourceSize.height: 345
        }
        Rectangle {
            x: 20; y: card.height - 64; width: card.width - 40; height: 44
            radius: 5; color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
            Text {
                anchors.fill: parent
                text: "立即拿红包"; textFormat: Text.PlainText
                font.family: "Helvetica"; font.pixelSize: 15; color: "white"
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            }
            MouseArea { anchors.fill: parent; onClicked: view.controller.finish() }
        }
    }
}

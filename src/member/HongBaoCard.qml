import QtQuick
import Yarrowlet

// The daily sign-in reward card (230 x 290) over a dimmed window.
Item {
    id: view
    required property HongBaoViewController controller
    anchors.fill: parent
    readonly property color red: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent; onClicked: view.controller.dismissCard() }
    }
    Rectangle {
        id: card
        width: 230
        height: 290
        anchors.centerIn: parent
        radius: 4
        clip: true
        color: "white"
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent }

        Rectangle { y: 20; width: 230; height: 1; color: "#dadada" }
        Text {
            id: title
            x: (230 - 80) / 2; y: 10; width: 80; height: 20
            text: "今日签到"; textFormat: Text.PlainText
            font.family: "Helvetica"; font.pixelSize: 15; color: "grey"
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            Rectangle { anchors.fill: parent; color: "white"; z: -1 }
        }
        Text {
            id: headline
            y: title.y + title.height + 40; width: 230; height: 30
            text: "恭喜获得"; textFormat: Text.PlainText
            font.family: "Helvetica"; font.pixelSize: 28; color: view.red
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            id: envelope
            x: (230 - 127) / 2; y: headline.y + headline.height + 10; width: 127; height: 79.25
            source: Ui.asset("sigin_red")
            sourceSize.width: 254; sourceSize.height: 158
            Text {
                y: envelope.height - 30; width: envelope.width; height: 20
                text: view.controller.todayText; textFormat: Text.PlainText
                font.family: "Helvetica"; font.pixelSize: 18; color: Qt.rgba(251 / 255, 237 / 255, 33 / 255, 1)
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Text {
            id: tomorrow
            y: envelope.y + envelope.height + 20; width: 230; height: 20
            text: view.controller.tomorrowText; textFormat: Text.PlainText
            font.family: "Helvetica"; font.pixelSize: 14; color: "black"
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            x: 20; y: tomorrow.y + tomorrow.height + 5; width: 230 - 40; height: 40
            radius: 4; color: view.red
            Text {
                anchors.fill: parent
                text: "确定"; textFormat: Text.PlainText
                font.bold: true; font.pixelSize: 18; color: "white"
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            }
            MouseArea { anchors.fill: parent; onClicked: view.controller.ok() }
        }
    }
}

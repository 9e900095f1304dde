import QtQuick
import QtQuick.Controls
import Yarrowlet

// The image-earning card as a full-width table row: the cover, the price and the scan count.
Rectangle {
    id: row
    required property ImageListCellController controller
    readonly property color lineGrey: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
    anchors.fill: parent
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    Rectangle {
        id: card
        x: row.controller.cardFrame.x; y: row.controller.cardFrame.y
        width: row.controller.cardFrame.width; height: row.controller.cardFrame.height
        color: "white"
        border.width: Hairline.width; border.color: row.lineGrey

        Rectangle {
            x: row.controller.coverFrame.x; y: row.controller.coverFrame.y
            width: row.controller.coverFrame.width; height: row.controller.coverFrame.height
            color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
            clip: true
            Image {
                id: cover
                anchors.fill: parent
                source: row.controller.coverUrl
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: width * 2
                sourceSize.height: height * 2
                onStatusChanged: {
                    if (cover.status === Image.Ready)
                        row.controller.coverLoaded()
                }
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 24; height: 24
                running: cover.status === Image.Loading
                visible: running
            }
        }
        Text {
            x: 10; y: card.height - 30; width: 80; height: 20
            text: row.controller.money; textFormat: Text.PlainText
            elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter
            font.family: "Helvetica"; font.pixelSize: 16; color: Qt.rgba(1, 102 / 255, 0, 1)
        }
        Text {
            x: 90; y: card.height - 30; width: card.width - 100; height: 20
            text: row.controller.read; textFormat: Text.PlainText
            elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter
            font.family: "Helvetica"; font.pixelSize: 16; color: "#aaaaaa"
        }
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: touch.pressed ? 0.2 : 0
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            onClicked: row.controller.touchAction()
        }
    }
}

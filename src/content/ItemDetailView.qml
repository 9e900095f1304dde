import QtQuick
import Yarrowlet
import "../ui"

// The article page: the service's page above a white bar with the earn button.
Item {
    id: view
    required property ItemDetailViewController controller

    WebPage {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        controller: view.controller
    }

    // A light grey shadow just above the bar.
    Rectangle {
        anchors.left: bar.left
        anchors.right: bar.right
        anchors.bottom: bar.top
        height: 2
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#22000000" }
        }
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: view.controller.bottomBarHeight
        color: "white"

        Rectangle {
            x: 20
            y: 10
            width: parent.width - 40
            height: 40
            radius: 4
            color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)

            Row {
                anchors.centerIn: parent
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: Ui.asset("yen_icon")
                    sourceSize.width: 22
                    sourceSize.height: 22
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: view.controller.earnTitle
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 18
                    font.bold: true
                }
            }
            TapHandler {
                onTapped: view.controller.makeMoney()
            }
        }
    }
}

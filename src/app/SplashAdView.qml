import QtQuick
import Yarrowlet
import "../ui"

// The splash ad's picture over the upper part of the splash, with the skip button and the
// seconds left. Made the first time an ad shows (a start whose ad fails never makes it).
Item {
    id: adView
    required property MainViewController controller
    visible: adView.controller.splashAdShown

    ImageCanvas {
        objectName: "splashCreative"
        width: parent.width
        height: parent.height - 100
        image: adView.controller.splashCreative
        smooth: true
        MouseArea {
            anchors.fill: parent
            onClicked: adView.controller.splashAdTapped()
        }
    }
    Rectangle {
        objectName: "splashSkip"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 30
        anchors.rightMargin: 15
        width: 70
        height: 28
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.45)
        Text {
            anchors.centerIn: parent
            text: "跳过 " + adView.controller.splashSecondsLeft
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13
        }
        MouseArea {
            anchors.fill: parent
            onClicked: adView.controller.splashSkipTapped()
        }
    }
}

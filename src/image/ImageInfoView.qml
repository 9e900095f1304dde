pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The poster page: the zoomable poster (a grey box until it is composed) above a white bottom
// bar holding the earn button. A tap or a long press on the poster opens the action sheet.
Rectangle {
    id: view
    required property ImageInfoViewController controller
    color: "white"

    Flickable {
        id: scroller
        x: 0
        y: 0
        width: view.width
        height: view.controller.scrollHeight
        clip: true
        contentWidth: view.controller.contentSize.width
        contentHeight: view.controller.contentSize.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.AutoFlickIfNeeded

        Rectangle {
            id: posterBox
            x: view.controller.imageFrame.x
            y: view.controller.imageFrame.y
            width: view.controller.imageFrame.width
            height: view.controller.imageFrame.height
            color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

            ImageCanvas {
                anchors.fill: parent
                image: view.controller.posterImage
            }
            TapHandler {
                onTapped: view.controller.tapPressCodeView()
                onLongPressed: view.controller.longPressCodeView()
            }
        }

        PinchArea {
            anchors.fill: parent
            property real startScale: 1
            onPinchStarted: startScale = view.controller.zoomScale
            onPinchUpdated: (pinch) => view.controller.setZoomScale(startScale * pinch.scale)
            onPinchFinished: (pinch) => view.controller.scrollViewDidEndZooming(view.controller.zoomScale)
        }
    }

    Rectangle {
        id: bottomBar
        x: 0
        y: view.height - height
        width: view.width
        height: 60
        color: "white"
        // The light grey shadow above the bar.
        Rectangle {
            anchors.bottom: parent.top
            width: parent.width
            height: 2
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.12) }
            }
        }

        Rectangle {
            id: earnButton
            x: 20
            y: 10
            width: bottomBar.width - 40
            height: 40
            radius: 4
            color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
            opacity: view.controller.earnEnabled ? (earnPress.pressed ? 0.8 : 1) : 0.5

            Row {
                anchors.centerIn: parent
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    source: Ui.asset("yuan_icon")
                    width: 20
                    height: 20
                    sourceSize.width: 40
                    sourceSize.height: 40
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
            MouseArea {
                id: earnPress
                anchors.fill: parent
                enabled: view.controller.earnEnabled
                onClicked: view.controller.makeMoney()
            }
        }
    }
}

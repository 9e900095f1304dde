pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The bottom share panel over a dimmed overlay; a tap on the overlay dismisses it.
Item {
    id: view
    required property ShareSheet controller

    anchors.fill: parent

    Rectangle {
        id: overlay
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea {
            anchors.fill: parent
            onClicked: view.controller.dismiss()
        }
    }

    Rectangle {
        id: panel
        width: view.controller.panelWidth
        height: view.controller.panelHeight
        y: view.controller.shown ? view.height - height : view.height
        Behavior on y { NumberAnimation { duration: 200 } }
        objectName: "surface"
        color: view.controller.surfaceColor

        MouseArea { anchors.fill: parent } // keeps taps off the overlay

        Repeater {
            model: view.controller.items
            delegate: Item {
                id: shareItem
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height

                ShareIconView {
                    x: shareItem.modelData.iconX
                    y: shareItem.modelData.iconY
                    width: shareItem.modelData.iconSize
                    height: shareItem.modelData.iconSize
                    name: shareItem.modelData.icon
                    onTapped: view.controller.chooseItem(shareItem.modelData.tag)
                }
                Text {
                    y: shareItem.modelData.titleY
                    width: parent.width
                    height: 20
                    text: shareItem.modelData.title
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    font.family: "Helvetica"
                    font.pixelSize: 13
                    color: "black"
                }
            }
        }

        Rectangle {
            id: actionButton
            readonly property var button: view.controller.button
            visible: button.visible === true
            x: visible ? button.x : 0
            y: visible ? button.y : 0
            width: visible ? button.width : 0
            height: visible ? button.height : 0
            radius: visible ? button.radius : 0
            color: visible ? button.backgroundColor : "transparent"
            Row {
                anchors.centerIn: parent
                spacing: 0
                Image {
                    id: actionImage
                    readonly property string artwork: actionButton.visible ? Ui.asset(actionButton.button.image) : ""
                    source: artwork
                    visible: artwork !== ""
                    width: 20
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    // The title's leading spaces set it off from the icon; without one it is centred.
                    readonly property string title: actionButton.visible ? actionButton.button.title : ""
                    text: actionImage.visible ? title : title.trim()
                    textFormat: Text.PlainText
                    color: actionButton.visible ? actionButton.button.titleColor : "black"
                    font.pixelSize: actionButton.visible ? actionButton.button.fontSize : 16
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: view.controller.chooseButton()
            }
        }

        Rectangle {
            x: 10
            y: panel.height - 56
            width: panel.width - 20
            height: 1
            color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
        }
        Text {
            x: 20
            y: panel.height - 50
            width: panel.width - 40
            height: 40
            text: "取消"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.bold: true
            font.pixelSize: 18
            color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
            MouseArea {
                anchors.fill: parent
                onClicked: view.controller.dismiss()
            }
        }
    }
}

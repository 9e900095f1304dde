pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The desktop stand-in for another app's screen: a title, a message and one button per option.
Item {
    id: view
    required property DesktopChooser controller

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 270
        height: box.implicitHeight
        radius: 12
        color: "#f7f7f7"
        clip: true

        Column {
            id: box
            width: parent.width
            Item { width: 1; height: 16 }
            Text {
                x: 16
                width: parent.width - 32
                text: view.controller.heading
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 17
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                x: 16
                width: parent.width - 32
                visible: text !== ""
                text: view.controller.message
                textFormat: Text.PlainText
                topPadding: 4
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Item { width: 1; height: 16 }
            Repeater {
                model: view.controller.options
                delegate: Rectangle {
                    id: option
                    required property string modelData
                    required property int index
                    width: box.width
                    height: 44
                    color: optionArea.pressed ? "#e0e0e0" : "transparent"
                    // A hairline above each option; a full border would square off the
                    // box's rounded corners.
                    Rectangle { width: parent.width; height: Hairline.width; color: "#dcdcdc" }
                    Text {
                        anchors.centerIn: parent
                        text: option.modelData
                        textFormat: Text.PlainText
                        color: "#007aff"
                        font.pixelSize: 17
                    }
                    MouseArea {
                        id: optionArea
                        anchors.fill: parent
                        onClicked: view.controller.choose(option.index)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// A withdrawal request's pop-up: the dim layer (a tap closes), the coloured title bar, the
// detail lines and the button bar.
Item {
    id: layer
    required property TXRecodAlertView alert
    visible: layer.alert.shown || box.opacity > 0
    readonly property real inset: layer.width > 320 ? 75 : 65
    readonly property color blue: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
    readonly property color line: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: layer.alert.shown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea {
            anchors.fill: parent
            onClicked: layer.alert.dismiss()
        }
    }

    Rectangle {
        id: box
        width: 280; height: 250
        anchors.centerIn: parent
        radius: 5
        clip: true
        color: "white"
        opacity: layer.alert.shown ? 0.99 : 0
        scale: layer.alert.shown ? 1 : 0.7
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Behavior on scale { NumberAnimation { duration: 200 } }

        Rectangle {
            width: box.width; height: 50
            color: layer.alert.titleColor
            Row {
                anchors.centerIn: parent
                spacing: 4
                visible: layer.alert.titleImage !== ""
                Image {
                    width: 22; height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    source: layer.alert.titleImage === "" ? "" : Ui.asset(layer.alert.titleImage)
                    sourceSize.width: 44
                    sourceSize.height: 44
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: " " + layer.alert.titleText
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    color: "white"
                }
            }
        }

        Item {
            id: content
            y: 50; width: box.width; height: 150
            Text {
                id: head
                y: 20; width: content.width; height: 20
                text: layer.alert.headText
                textFormat: Text.PlainText
                font.family: "Helvetica"
                font.bold: true
                font.pixelSize: 16
                color: layer.alert.headColor
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Column {
                x: layer.inset; y: head.y + head.height + 10
                width: content.width - layer.inset
                spacing: 2
                Repeater {
                    model: layer.alert.lines
                    Text {
                        required property string modelData
                        width: content.width - layer.inset; height: 20
                        text: modelData
                        textFormat: Text.PlainText
                        font.family: "Helvetica"
                        font.pixelSize: 15
                        elide: Text.ElideRight
                    }
                }
            }
        }

        Item {
            id: bar
            y: box.height - 50; width: box.width; height: 50
            readonly property bool two: layer.alert.otherText !== ""
            Rectangle { width: bar.width; height: 1; color: layer.line }
            Rectangle {
                visible: bar.two
                x: (bar.width - 1) / 2; y: 1; width: 1; height: 49
                color: layer.line
            }
            Rectangle {
                y: 1; width: bar.two ? (bar.width - 1) / 2 : bar.width; height: 49
                color: cancelTap.pressed ? "#f2f2f2" : "white"
                Text {
                    anchors.centerIn: parent
                    text: layer.alert.cancelText
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: 17
                    color: layer.blue
                    opacity: cancelTap.pressed ? 0.4 : 1
                }
                MouseArea { id: cancelTap; anchors.fill: parent; onClicked: layer.alert.cancel() }
            }
            Rectangle {
                visible: bar.two
                x: (bar.width + 1) / 2; y: 1; width: (bar.width - 1) / 2; height: 49
                color: otherTap.pressed ? "#f2f2f2" : "white"
                Text {
                    anchors.centerIn: parent
                    text: layer.alert.otherText
                    textFormat: Text.PlainText
                    font.bold: true
                    font.pixelSize: 17
                    color: layer.blue
                    opacity: otherTap.pressed ? 0.4 : 1
                }
                MouseArea { id: otherTap; anchors.fill: parent; onClicked: layer.alert.other() }
            }
        }
    }
}

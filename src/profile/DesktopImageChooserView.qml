pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Yarrowlet

// The desktop photo library: the folder, a path field, its folders and pictures, "取消".
Item {
    id: view
    required property DesktopImageChooser controller
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        x: 15; y: 60
        width: view.width - 30
        height: view.height - 120
        radius: 10
        color: "white"
        clip: true

        Text {
            id: heading
            x: 15; y: 12
            width: parent.width - 30
            text: "照片图库"
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            id: folderText
            x: 15; y: 40
            width: parent.width - 30
            text: view.controller.folder
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: "gray"
            elide: Text.ElideLeft
        }
        TextField {
            id: pathField
            x: 15; y: 60
            width: parent.width - 30
            height: 34
            font.pixelSize: 14
            placeholderText: "输入图片路径后回车"
            onAccepted: view.controller.openPath(pathField.text)
        }
        Text {
            x: 15; y: 98
            width: parent.width - 30
            visible: view.controller.error !== ""
            text: view.controller.error
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: "#df3435"
        }
        Rectangle {
            y: 116
            width: parent.width
            height: 40
            color: upTap.pressed ? "#eeeeee" : "white"
            Text {
                x: 15
                anchors.verticalCenter: parent.verticalCenter
                text: "../  (上一级)"
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: "#007aff"
            }
            MouseArea { id: upTap; anchors.fill: parent; onClicked: view.controller.up() }
        }
        ListView {
            id: list
            x: 0; y: 156
            width: parent.width
            height: parent.height - 156 - 50
            clip: true
            model: view.controller.entries
            delegate: Rectangle {
                id: entry
                required property string modelData
                required property int index
                width: list.width
                height: 40
                color: entryTap.pressed ? "#eeeeee" : "white"
                Text {
                    x: 15
                    width: parent.width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: 15
                }
                Rectangle { x: 15; width: parent.width - 15; height: Hairline.width; color: "#dcdcdc" }
                MouseArea { id: entryTap; anchors.fill: parent; onClicked: view.controller.open(entry.index) }
            }
        }
        Rectangle {
            y: parent.height - 50
            width: parent.width
            height: 50
            color: cancelTap.pressed ? "#eeeeee" : "white"
            Rectangle { width: parent.width; height: Hairline.width; color: "#dcdcdc" }
            Text {
                anchors.centerIn: parent
                text: "取消"
                textFormat: Text.PlainText
                color: "#007aff"
                font.pixelSize: 17
            }
            MouseArea { id: cancelTap; anchors.fill: parent; onClicked: view.controller.cancel() }
        }
    }
}

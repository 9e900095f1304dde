pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The "image saved" card, centred over a dimmed overlay, offering QQ and WeChat.
Item {
    id: view
    required property PictureShareMenuViewController controller

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: card
        width: view.controller.cardSize
        height: view.controller.cardSize
        anchors.centerIn: parent
        objectName: "surface"
        radius: 5
        color: view.controller.surfaceColor
        scale: view.controller.cardScale
        opacity: view.controller.shown ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 200 } }
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Row {
            x: 0
            y: 0
            width: card.width
            height: 44
            Item { width: (card.width - headerText.implicitWidth - 20) / 2; height: 44 }
            Image {
                readonly property string artwork: Ui.asset("image_save_success")
                source: artwork
                visible: artwork !== ""
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                id: headerText
                text: "  图片已保存到本地"
                textFormat: Text.PlainText
                font.family: "Helvetica"
                font.pixelSize: 15
                color: "#555555"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Rectangle { y: 44; width: card.width; height: 1; color: "#dadada" }
        Text {
            y: 55
            width: card.width
            height: 20
            text: "选择以下平台进行分享"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: "Helvetica"
            font.pixelSize: 15
            color: "#555555"
            maximumLineCount: 2
            wrapMode: Text.Wrap
        }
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
                    onTapped: view.controller.other(shareItem.modelData.tag)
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
                    color: "#555555"
                }
            }
        }
        Rectangle { y: card.height - 45; width: card.width; height: 1; color: "#dadada" }
        Text {
            y: card.height - 44
            width: card.width
            height: 44
            text: "取消"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: "Helvetica"
            font.pixelSize: 15
            color: cancelArea.pressed ? "grey" : Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
            MouseArea {
                id: cancelArea
                anchors.fill: parent
                onClicked: view.controller.cancleAction()
            }
        }
    }
}

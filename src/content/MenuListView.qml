pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The light channel drop-down: "选择栏目" over four pills per row, the chosen one in red.
Item {
    id: view
    required property MenuListViewController controller
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.3 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent; onClicked: view.controller.dismissMenu() }
    }
    Rectangle {
        width: view.width
        height: view.controller.viewHeight
        color: Qt.rgba(1, 1, 1, 0.95)
        border.width: Hairline.width
        border.color: "#dadada"
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent }
        Text {
            x: 15
            width: 60
            height: 40
            text: "选择栏目"
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 15
            color: "grey"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Image {
            x: parent.width - 45
            y: -2
            width: 45
            height: 40
            opacity: 0.7
            rotation: -180
            source: Ui.asset("home_menu_arrow")
            fillMode: Image.Pad
            MouseArea { anchors.fill: parent; onClicked: view.controller.dismissMenu() }
        }
        Repeater {
            model: view.controller.pills
            delegate: Rectangle {
                id: pill
                required property var modelData
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                radius: 15
                color: "white"
                border.width: Hairline.width
                border.color: "#dadada"
                Text {
                    anchors.fill: parent
                    text: pill.modelData.title
                    textFormat: Text.PlainText
                    font.family: "Helvetica"
                    font.pixelSize: 16
                    color: pill.modelData.enabled ? "#555555" : Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: pill.modelData.enabled
                    onClicked: view.controller.menuClick(pill.modelData.tag)
                }
            }
        }
    }
}

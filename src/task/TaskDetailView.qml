import QtQuick
import Yarrowlet
import "../ui"

// The task tab: the mission page, and a pull beyond its top that refreshes it.
Item {
    id: view
    required property TaskDetailViewController controller

    WebPage {
        anchors.fill: parent
        controller: view.controller
    }

    // The refresh header.
    Rectangle {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        width: refreshText.implicitWidth + 32
        height: 30
        radius: 15
        color: "#f0f0f0"
        border.color: "#dddddd"
        visible: view.controller.refreshing
        Text {
            id: refreshText
            anchors.centerIn: parent
            text: "正在刷新…"
            textFormat: Text.PlainText
            color: "#666666"
            font.pixelSize: 13
        }
    }
}

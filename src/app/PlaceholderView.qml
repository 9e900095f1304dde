import QtQuick

// A plain page with the tab's title, until the tab's own screen is part of the app.
Rectangle {
    required property var controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    Text {
        anchors.centerIn: parent
        text: controller && controller.title ? controller.title : ""
        textFormat: Text.PlainText
        color: Qt.rgba(133 / 255, 133 / 255, 133 / 255, 1)
        font.pixelSize: 16
    }
}

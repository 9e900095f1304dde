import QtQuick
import Yarrowlet

// A plain page with the tab's title (PlaceholderViewController).
Rectangle {
    id: placeholder
    required property BaseViewController controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    Text {
        anchors.centerIn: parent
        text: placeholder.controller && placeholder.controller.title ? placeholder.controller.title : ""
        textFormat: Text.PlainText
        color: Qt.rgba(133 / 255, 133 / 255, 133 / 255, 1)
        font.pixelSize: 16
    }
}

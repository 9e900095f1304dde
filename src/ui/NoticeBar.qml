import QtQuick
import Yarrowlet

// The one-line notice bar: the notice's title across the yellow bar, and its close button.
Rectangle {
    id: bar
    required property MTipViewController controller
    anchors.fill: parent
    visible: !bar.controller.closed
    color: Qt.rgba(252 / 255, 242 / 255, 104 / 255, 1)

    Rectangle {
        // The shadow under the bar.
        y: 30; width: bar.width; height: 1
        color: Qt.rgba(220 / 255, 220 / 255, 220 / 255, 1)
    }
    Text {
        width: bar.width; height: 30
        text: bar.controller.title; textFormat: Text.PlainText
        font.family: "Helvetica"; font.pixelSize: 14
        color: content.pressed ? "lightgrey" : "black"
        leftPadding: 30; rightPadding: 30
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        MouseArea { id: content; anchors.fill: parent; onClicked: bar.controller.showDetail() }
    }
    Image {
        x: bar.width - 30; width: 30; height: 30
        source: Ui.asset("home_alert_close")
        sourceSize.width: 30
        sourceSize.height: 30
        fillMode: Image.Pad
        MouseArea { anchors.fill: parent; onClicked: bar.controller.close() }
    }
}

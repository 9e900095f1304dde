import QtQuick
import Yarrowlet

// One interest tag where its layout map puts it ({x, y, width, height, title, color, closeMark}):
// a white title on the option's colour (transparent when the option has none), and in the
// picker's strip a close mark at its right end.
Rectangle {
    id: tag
    required property var modelData
    // Taps on the tag and on its close mark, with the option's id.
    signal tapped(string id)
    signal closeTapped(string id)

    x: tag.modelData.x
    y: tag.modelData.y
    width: tag.modelData.width
    height: tag.modelData.height
    radius: 3
    color: tag.modelData.color

    Text {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: tag.modelData.title
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 15
        color: "white"
    }
    MouseArea {
        anchors.fill: parent
        enabled: tag.modelData.tap !== "" // the form's tags let a tap through to the row
        onClicked: tag.tapped(tag.modelData.id)
    }
    Image {
        visible: tag.modelData.closeMark
        x: tag.width - 30
        width: 30; height: 30
        sourceSize.width: 60; sourceSize.height: 60
        source: tag.modelData.closeMark ? Ui.asset("interest_close") : ""
        MouseArea {
            anchors.fill: parent
            onClicked: tag.closeTapped(tag.modelData.id)
        }
    }
}

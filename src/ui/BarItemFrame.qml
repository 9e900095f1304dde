import QtQuick
import Yarrowlet

// The bar's right item when it has both a title and an image: a small framed button (90 x 25,
// a 1 pt white border, the image before the title). Made the first time the stack's top screen
// has such an item, so a bar without one loads neither its font size nor its image.
Rectangle {
    id: frame
    required property NavigationStack stack
    readonly property BaseViewController screen: frame.stack.topScreen
    objectName: "rightItemFrame"
    width: 90; height: 25
    radius: 5
    color: "transparent"
    border.width: 1
    border.color: "white"
    clip: true
    Row {
        anchors.centerIn: parent
        opacity: frame.stack.rightItemPressed ? 0.4 : 1
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 14; height: 14
            sourceSize.width: 28; sourceSize.height: 28
            source: frame.visible && frame.screen !== null ? Ui.asset(frame.screen.rightItemImage) : ""
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: frame.screen !== null ? frame.screen.rightItemText : ""
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 13
        }
    }
}

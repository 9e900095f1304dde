import QtQuick

// The bar logo ("nav_logo"): the app's name in white.
Item {
    Text {
        anchors.centerIn: parent
        text: "雅洛"
        color: "white"
        font.pixelSize: 18
        font.bold: true
    }
}

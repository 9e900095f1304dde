import QtQuick

// The boot screen's drawing ("boot_*"): the theme red with the app's name.
Rectangle {
    id: boot
    readonly property color themeRed: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    color: boot.themeRed
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -parent.height * 0.08
        spacing: 16
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 88; height: 88; radius: 22
            color: "white"
            Text {
                anchors.centerIn: parent
                text: "雅"
                color: boot.themeRed
                font.pixelSize: 52
                font.bold: true
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "雅洛"
            color: "white"
            font.pixelSize: 30
            font.bold: true
        }
    }
}

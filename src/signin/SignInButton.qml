import QtQuick

// A plain button of the sign-in forms: a coloured, rounded, clipped box with a centred title.
// `tapped` fires on release inside (touch-up-inside).
Rectangle {
    id: button
    property string title: ""
    property color titleColor: "white"
    property int fontSize: 15
    property bool enabled: true
    signal tapped()

    radius: 4
    clip: true
    color: "transparent"

    Text {
        anchors.centerIn: parent
        text: button.title
        textFormat: Text.PlainText
        color: button.titleColor
        font.pixelSize: button.fontSize
    }

    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.tapped()
    }
}

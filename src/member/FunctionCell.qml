import QtQuick

// One menu tile: the entry's icon (the key's built-in artwork until it loads) above its title.
Rectangle {
    id: tile
    required property int index
    required property string title
    required property string placeholder
    required property url icon
    signal tapped()

    color: area.pressed ? Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1) : "white"

    Rectangle {
        id: iconBox
        x: (tile.width - 45) / 2; y: (tile.height - 45 - 15) / 2; width: 45; height: 45; radius: 22.5
        readonly property bool loaded: iconImage.status === Image.Ready || placeholderImage.status === Image.Ready
        color: iconBox.loaded ? "transparent" : Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
        Text {
            anchors.centerIn: parent
            visible: !iconBox.loaded
            text: tile.title.length > 0 ? tile.title.charAt(0) : ""
            textFormat: Text.PlainText
            font.pixelSize: 20; color: "white"
        }
        Image {
            id: placeholderImage
            anchors.fill: parent
            visible: iconImage.status !== Image.Ready
            source: tile.placeholder
            sourceSize.width: 90; sourceSize.height: 90
            fillMode: Image.PreserveAspectFit
        }
        Image {
            id: iconImage
            anchors.fill: parent
            source: tile.icon
            asynchronous: true
            sourceSize.width: 90; sourceSize.height: 90
            fillMode: Image.PreserveAspectFit
        }
    }
    Text {
        y: iconBox.y + 45; width: tile.width; height: 15
        text: tile.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 15
        color: "#555555"
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: tile.tapped() }
}

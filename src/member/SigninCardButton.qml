import QtQuick

// The red main button of the sign-in cards, with the hint and the price line under it.
Column {
    id: part
    property string title
    property string priceLine
    signal tapped()
    width: 250
    spacing: 0
    Rectangle {
        x: 15; width: 220; height: 44; radius: 5
        color: area.pressed ? Qt.rgba(200 / 255, 50 / 255, 70 / 255, 1) : Qt.rgba(223 / 255, 60 / 255, 85 / 255, 1)
        Text { anchors.centerIn: parent; text: part.title; color: "white"; font.pixelSize: 17 }
        MouseArea { id: area; anchors.fill: parent; onClicked: part.tapped() }
    }
    Item { width: 1; height: 10 }
    Text {
        width: 250; height: 12
        text: "提示！分享收徒还可获得额外奖励"
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"; font.pixelSize: 12; color: "#aaaaaa"
    }
    Item { width: 1; height: 5 }
    Text {
        width: 250; height: 12
        text: part.priceLine
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"; font.pixelSize: 12
        color: Qt.rgba(225 / 255, 57 / 255, 81 / 255, 1)
    }
}

import QtQuick

// One figure of the member header: a caption above an amount; a tap reports `tapped`.
Item {
    id: figure
    property string caption
    property string amount
    signal tapped()
    height: 90
    Text {
        y: 17.5; width: figure.width; height: 15
        text: figure.caption
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"; font.pixelSize: 15
        color: Qt.rgba(144 / 255, 144 / 255, 144 / 255, 1)
    }
    Text {
        y: 17.5 + 15 + 15; width: figure.width; height: 25
        text: figure.amount
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.family: "DIN Alternate"; font.pixelSize: 25
        color: Qt.rgba(1, 118 / 255, 120 / 255, 1)
    }
    MouseArea { anchors.fill: parent; onClicked: figure.tapped() }
}

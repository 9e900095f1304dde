import QtQuick
import Yarrowlet

// One wake-up sentence as a pill: red with white text and a check mark when selected, white
// with red text otherwise. The whole row takes the tap.
Item {
    id: cell
    required property string message
    required property bool selected
    signal tapped()
    height: 40

    readonly property color red: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)

    Rectangle {
        id: pill
        x: 30
        y: 10
        width: cell.width - 60
        height: 30
        radius: 15
        clip: true
        color: cell.selected ? cell.red : "white"
        border.width: Hairline.width
        border.color: Qt.rgba(210 / 255, 210 / 255, 210 / 255, 1)
        Image {
            id: mark
            width: 30
            height: 30
            visible: cell.selected
            source: Ui.asset("duihao_icon")
            sourceSize.width: 60
            sourceSize.height: 60
        }
        Text {
            x: 30
            width: pill.width - 40
            height: pill.height
            text: "  " + cell.message
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: "Helvetica"
            font.pixelSize: 15
            color: cell.selected ? "white" : cell.red
            verticalAlignment: Text.AlignVCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: cell.tapped()
    }
}

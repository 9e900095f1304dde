import QtQuick
import Yarrowlet

// One row of the ranking and pupil lists: the position, the telephone and the amount.
Rectangle {
    id: cell
    required property string rankText
    required property string telephone
    required property string moneyText
    height: 44
    color: "white"
    Text {
        x: 0; width: cell.width / 3; height: cell.height
        text: cell.rankText
        textFormat: Text.PlainText
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        x: cell.width / 3; width: cell.width / 3; height: cell.height
        text: cell.telephone
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        x: cell.width * 2 / 3; width: cell.width / 3; height: cell.height
        text: cell.moneyText
        textFormat: Text.PlainText
        font.pixelSize: 15
        color: Qt.rgba(1, 102 / 255, 0, 1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        y: cell.height - Hairline.width; width: cell.width; height: Hairline.width
        color: Qt.rgba(0, 0, 0, 0.1)
    }
}

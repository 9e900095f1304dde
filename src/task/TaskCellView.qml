import QtQuick
import Yarrowlet

// One mission row (90 pt): cover, name, tag, shares left, description and the badge.
Rectangle {
    id: row
    required property TaskCell cell
    signal tapped()
    height: 90
    color: "white"

    Image {
        id: cover
        x: 15
        y: 15
        width: 60
        height: 60
        source: row.cell.avatar
        asynchronous: true
        sourceSize.width: 120
        sourceSize.height: 120
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: name
        x: 85
        y: 15
        width: row.width - 95
        height: 20
        text: row.cell.name
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 20
        color: row.cell.nameColor
        elide: Text.ElideRight
    }
    Rectangle {
        id: tag
        x: 85
        y: 40
        width: 50
        height: 16
        radius: 5
        color: row.cell.tagColor
        Text {
            anchors.fill: parent
            text: row.cell.tagName
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 12
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    Text {
        x: 150
        y: 42
        width: 150
        height: 12
        text: row.cell.surplus
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 12
        color: row.cell.surplusColor
    }
    Text {
        x: 85
        y: 61
        width: 200
        height: 12
        text: row.cell.descri
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 12
        color: row.cell.descriptionColor
    }
    Rectangle {
        x: row.width - 95
        y: 30
        width: 80
        height: 40
        radius: 5
        clip: true
        color: row.cell.priceLabel.background
        Text {
            anchors.fill: parent
            visible: !row.cell.priceLabel.showsReward
            text: row.cell.priceLabel.text
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 12
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 2
        }
        Row {
            anchors.centerIn: parent
            visible: row.cell.priceLabel.showsReward
            Text { text: "￥"; textFormat: Text.PlainText; font.family: "DIN Alternate"; font.pixelSize: 12; color: "white"; anchors.baseline: award.baseline }
            Text { id: award; text: row.cell.priceLabel.award; textFormat: Text.PlainText; font.family: "DIN Alternate"; font.pixelSize: 24; color: "white" }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.tapped()
    }
}

import QtQuick
import Yarrowlet

// The balance header: "账户余额(元)", the balance in orange, and the "收入明细" button.
Rectangle {
    id: header
    required property ProfileHeaderController controller
    readonly property color orange: Qt.rgba(1, 102 / 255, 0, 1)
    anchors.fill: parent
    color: "white"

    Text {
        x: header.controller.desFrame.x; y: header.controller.desFrame.y
        width: header.controller.desFrame.width; height: header.controller.desFrame.height
        text: "账户余额(元)"; textFormat: Text.PlainText
        font.pixelSize: 16; color: "black"; verticalAlignment: Text.AlignVCenter
    }
    Text {
        x: header.controller.numFrame.x; y: header.controller.numFrame.y
        width: header.controller.numFrame.width; height: header.controller.numFrame.height
        text: header.controller.numText; textFormat: Text.PlainText
        font.family: "DIN Alternate"; font.pixelSize: 45; color: header.orange
        verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
    }
    Text {
        // The currency mark behind the button.
        x: header.controller.moneyBgFrame.x; y: header.controller.moneyBgFrame.y
        width: header.controller.moneyBgFrame.width; height: header.controller.moneyBgFrame.height
        text: "￥"; textFormat: Text.PlainText
        font.pixelSize: 56; color: header.orange; opacity: 0.15
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignTop
    }
    Rectangle {
        x: header.controller.detailBtnFrame.x; y: header.controller.detailBtnFrame.y
        width: header.controller.detailBtnFrame.width; height: header.controller.detailBtnFrame.height
        radius: 5; color: header.orange
        Text {
            anchors.fill: parent
            text: "收入明细"; textFormat: Text.PlainText
            font.pixelSize: 14; color: "white"
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        }
        MouseArea { anchors.fill: parent; onClicked: header.controller.clickBtn() }
    }
}

import QtQuick
import Yarrowlet

// The reward card of a successful daily sign-in.
SigninCardFrame {
    id: view
    required property YarroSiginAlertViewController controller
    card: view.controller
    cardHeight: 310

    Image {
        id: icon
        x: (250 - 40) / 2; y: 15; width: 40; height: 40
        source: Ui.asset("msg_sigin")
        sourceSize.width: 80; sourceSize.height: 80
    }
    Text {
        id: title
        y: icon.y + 40 + 10; width: 250; height: 25
        text: "签到奖励"
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"; font.pixelSize: 25; color: "#333333"
    }
    Text {
        id: reward
        y: title.y + 25 + 12; width: 250; height: 30
        text: view.controller.rewardLine
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        font.family: "Helvetica"; font.pixelSize: 12; color: "#aaaaaa"
    }
    Row {
        id: money
        objectName: "money"
        y: reward.y + 30 + 15; height: 40
        anchors.horizontalCenter: parent.horizontalCenter
        visible: view.controller.money.length > 0
        Text {
            anchors.baseline: amount.baseline
            text: "￥"
            font.family: "DIN Alternate"; font.pixelSize: 33
            color: Qt.rgba(223 / 255, 60 / 255, 85 / 255, 1)
        }
        Text {
            id: amount
            text: view.controller.money
            textFormat: Text.PlainText
            font.family: "DIN Alternate"; font.pixelSize: 55
            color: Qt.rgba(223 / 255, 60 / 255, 85 / 255, 1)
        }
    }
    SigninCardButton {
        y: money.y + 40 + 25
        title: "立即分享收徒"
        priceLine: view.controller.priceLine
        onTapped: view.controller.buttonAction()
    }
}

import QtQuick
import Yarrowlet

// The card of a sign-in already done today.
SigninCardFrame {
    id: view
    required property YarroSiginedAlertViewController controller
    card: view.controller
    cardHeight: 210
    clipCard: false

    Image {
        id: bulb
        x: (250 - 81) / 2; y: -40; width: 81; height: 81
        source: Ui.asset("bulbicon")
        sourceSize.width: 162; sourceSize.height: 162
    }
    Text {
        id: title
        y: bulb.y + 81 + 12; width: 250; height: 20
        text: "今天你已签到了！"
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"; font.pixelSize: 20; color: "black"
    }
    Text {
        id: subtitle
        y: title.y + 20 + 12; width: 250; height: 15
        text: "每日仅限一次哦！"
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"; font.pixelSize: 14
        color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    }
    SigninCardButton {
        y: subtitle.y + 15 + 12
        title: "立即分享收徒拿奖励"
        priceLine: view.controller.priceLine
        onTapped: view.controller.buttonAction()
    }
}

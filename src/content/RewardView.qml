import QtQuick
import Yarrowlet

// The reward for a credited share: the coin animation in the window's centre and, below it,
// "分享获得 / +￥0.50" growing to its full size. Touches pass through it.
Item {
    id: reward
    required property RewardPopup controller
    anchors.fill: parent
    enabled: false

    AnimatedImage {
        id: coins
        width: 125
        height: 125
        x: (reward.width - width) / 2
        y: (reward.height - height) / 2
        source: Ui.asset("share_sucess")
        playing: true
    }

    Text {
        id: label
        x: (reward.width - 250) / 2
        y: coins.y + coins.height
        width: 250
        height: 80
        opacity: 0.8
        text: reward.controller.text
        textFormat: Text.PlainText
        color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        font.family: "DIN Alternate"
        font.pixelSize: 25
        font.bold: true
        NumberAnimation on scale {
            from: 0.8
            to: 1.0
            duration: 1500
        }
    }
}

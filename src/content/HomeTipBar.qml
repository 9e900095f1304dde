import QtQuick
import Yarrowlet

// The tip bar below the channel titles, with its close button.
Rectangle {
    id: tipBar
    required property HomeViewController controller
    color: Qt.rgba(1, 1, 1, 0.88)
    Text {
        width: parent.width - 45
        height: 40
        text: "分享文章到您的朋友圈或群即可轻松赚钱"
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 14
        color: Qt.rgba(74 / 255, 144 / 255, 226 / 255, 1)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    Image {
        x: parent.width - 45
        width: 45
        height: 40
        fillMode: Image.Pad
        source: Ui.asset("home_alert_close")
        sourceSize.width: 16
        sourceSize.height: 16
        MouseArea {
            anchors.fill: parent
            onClicked: tipBar.controller.closeAlert()
        }
    }
}

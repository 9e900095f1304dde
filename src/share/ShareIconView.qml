import QtQuick
import Yarrowlet

// A circular platform icon: the named artwork when the app has it, else a coloured disc with
// the platform's initial.
Item {
    id: icon
    property string name: ""
    signal tapped()

    readonly property string artwork: icon.name === "" ? "" : Ui.asset(icon.name)
    readonly property var discs: ({
        "share_qq": ["#12b7f5", "Q"],
        "share_qzone": ["#f9c21c", "空"],
        "share_wx": ["#2dc100", "微"],
        "share_wx_timeline": ["#53b335", "圈"],
        "share_weibo": ["#e6162d", "博"]
    })
    readonly property var disc: icon.discs[icon.name] !== undefined ? icon.discs[icon.name] : ["#cccccc", ""]

    visible: icon.name !== ""

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: icon.disc[0]
        visible: icon.artwork === ""
        Text {
            anchors.centerIn: parent
            text: icon.disc[1]
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
    }
    Image {
        anchors.fill: parent
        source: icon.artwork
        visible: icon.artwork !== ""
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        anchors.fill: parent
        onClicked: icon.tapped()
    }
}

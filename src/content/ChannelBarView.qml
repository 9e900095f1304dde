import QtQuick
import Yarrowlet

// The channel editor's header bar: "切换栏目", the drag hint in sort mode, and the sort button.
Rectangle {
    id: barView
    required property BYDeleteBar bar
    readonly property color themeRed: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    color: "white"

    Text {
        x: 20
        width: 60
        height: 40
        text: "切换栏目"
        textFormat: Text.PlainText
        font.pixelSize: 15
        color: "gray"
        verticalAlignment: Text.AlignVCenter
    }
    Text {
        x: 90
        y: 14
        width: 100
        height: 12
        visible: barView.bar.sortSelected
        text: "拖拽可以排序"
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Qt.rgba(170 / 255, 170 / 255, 170 / 255, 1)
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        x: barView.width - 120
        y: 5
        width: 75
        height: 25
        radius: 12.5
        clip: true
        color: "transparent"
        border.width: Hairline.width
        border.color: barView.themeRed
        Text {
            anchors.fill: parent
            text: barView.bar.sortTitle
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: barView.themeRed
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            anchors.fill: parent
            onClicked: barView.bar.sortBtnClick()
        }
    }
}

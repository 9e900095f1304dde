pragma ComponentBehavior: Bound
import QtQuick
import Yarrowlet

// The channel titles: gray 16 pt, the selected one red 19 pt with a 2.5 pt bar below it as wide
// as its segment. Segments share the bar's width, but never get narrower than their title and
// 8 pt on each side; then the row scrolls and keeps the selected title in view. Titles are made
// as they come into view, so a long channel list costs only what shows.
Rectangle {
    id: bar
    required property HomeViewController controller
    readonly property var titles: controller.titles
    readonly property int selectedIndex: controller.selectedSegmentIndex
    readonly property color themeRed: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    readonly property real widestTitle: {
        let widest = 0
        for (let i = 0; i < titles.length; ++i)
            widest = Math.max(widest, titles[i].length * 19)
        return widest
    }
    readonly property real segmentWidth: titles.length > 0
                                         ? Math.max(width / titles.length, widestTitle + 16) : 0

    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
    clip: true

    ListView {
        id: scroller
        anchors.fill: parent
        orientation: ListView.Horizontal
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 0
        model: bar.titles.length

        Behavior on contentX { NumberAnimation { duration: 200 } }

        delegate: Item {
            id: segment
            required property int index
            readonly property bool selected: index === bar.selectedIndex
            width: bar.segmentWidth
            height: scroller.height
            Text {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                text: bar.titles[segment.index]
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: segment.selected ? 19 : 16
                color: segment.selected ? bar.themeRed : "gray"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (!segment.selected) bar.controller.segmentedControlChangedValue(segment.index)
            }
        }

        Rectangle {
            y: scroller.height - height
            x: bar.selectedIndex * bar.segmentWidth
            z: 1
            width: bar.segmentWidth
            height: 2.5
            color: bar.themeRed
            Behavior on x { NumberAnimation { duration: 200 } }
        }
    }

    // The selected title stays in view.
    onSelectedIndexChanged: {
        const left = selectedIndex * segmentWidth
        const right = left + segmentWidth
        if (left < scroller.contentX)
            scroller.contentX = left
        else if (right > scroller.contentX + scroller.width)
            scroller.contentX = right - scroller.width
    }
}

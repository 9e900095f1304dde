pragma ComponentBehavior: Bound
import QtQuick
import Yarrowlet

// The channel editor's grid: the chosen channels, the hint header "点击添加更多栏目" and the
// channels not chosen, each channel a pill that moves to the place its model gives it. The grid
// is told which part of it shows and makes chips (so pills) only for the channels near it.
Rectangle {
    id: gridView
    required property BYDetailsList grid
    color: Qt.rgba(1, 1, 1, 0.95)

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: gridView.grid.contentHeight + 20
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentYChanged: gridView.grid.setViewport(contentY, height)
        onHeightChanged: gridView.grid.setViewport(contentY, height)
        Component.onCompleted: gridView.grid.setViewport(contentY, height)

        Rectangle {
            x: 0
            y: gridView.grid.headerY
            width: gridView.grid.gridWidth
            height: 30
            color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)
            Behavior on y { NumberAnimation { duration: 300 } }
            Text {
                x: 20
                width: 200
                height: 30
                text: "点击添加更多栏目"
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "gray"
                verticalAlignment: Text.AlignVCenter
            }
        }

        Repeater {
            model: gridView.grid.chips
            delegate: ChannelItemView {
                dragArea: scroller.contentItem
                onDraggingChanged: scroller.interactive = !dragging
            }
        }
    }
}

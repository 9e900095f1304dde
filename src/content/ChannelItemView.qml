import QtQuick
import Yarrowlet

// One channel pill of the editor. Taps, the 1 s long press and drags go to its model, which
// decides everything; the pill only animates to the frame it is given (0.3 s), except while the
// finger moves it. A press that became a drag is no tap: its release ends the drag and nothing
// else (in sort mode a tap would take the channel out of the chosen list).
Rectangle {
    id: pill
    required property ChannelChip item
    property Item dragArea: null
    property bool dragging: false

    x: item.x
    y: item.y
    width: item.width
    height: item.height
    z: item.z
    radius: height / 2
    color: "white"
    border.width: Hairline.width
    border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

    Behavior on x { enabled: !pill.item.dragging; NumberAnimation { duration: 300 } }
    Behavior on y { enabled: !pill.item.dragging; NumberAnimation { duration: 300 } }

    Text {
        anchors.fill: parent
        text: pill.item.itemName
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 15
        color: pill.item.marked ? Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
                                : Qt.rgba(111 / 255, 111 / 255, 111 / 255, 1)
        elide: Text.ElideRight
    }

    Rectangle {
        x: pill.width - 6
        y: (pill.height - 12) / 2
        width: 12
        height: 12
        radius: 6
        color: "white"
        visible: pill.item.badgeVisible
        Image {
            anchors.fill: parent
            source: Ui.asset("close_x")
            sourceSize.width: 24
            sourceSize.height: 24
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        pressAndHoldInterval: 1000
        preventStealing: pill.item.panAttached || pill.dragging
        property point last
        property point start
        // Whether this press has become a drag; kept until the next press, since the click
        // comes after the release that ends the drag.
        property bool dragged: false

        function scenePoint(mouse) {
            return pill.dragArea ? mapToItem(pill.dragArea, mouse.x, mouse.y) : Qt.point(mouse.x, mouse.y)
        }

        onPressed: (mouse) => {
            start = scenePoint(mouse)
            last = start
            dragged = false
        }
        onPressAndHold: pill.item.longPress()
        onPositionChanged: (mouse) => {
            const p = scenePoint(mouse)
            if (!pill.item.panAttached) {
                last = p
                return
            }
            if (!pill.dragging) {
                if (Math.abs(p.x - start.x) + Math.abs(p.y - start.y) < 6)
                    return
                pill.dragging = true
                dragged = true
                pill.item.pangestureOperation(ChannelChip.Began, p.x - last.x, p.y - last.y)
            } else {
                pill.item.pangestureOperation(ChannelChip.Changed, p.x - last.x, p.y - last.y)
            }
            last = p
            if (!pill.item.panAttached)
                pill.dragging = false
        }
        onReleased: (mouse) => {
            if (!pill.dragging)
                return
            const p = scenePoint(mouse)
            pill.dragging = false
            pill.item.pangestureOperation(ChannelChip.Ended, p.x - last.x, p.y - last.y)
        }
        onCanceled: {
            if (!pill.dragging)
                return
            pill.dragging = false
            pill.item.pangestureOperation(ChannelChip.Cancelled, 0, 0)
        }
        onClicked: {
            if (!dragged)
                pill.item.tapped()
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The welcome guide: pages to swipe through and the "跳过" button. The controller decides when
// it leaves (skip, or a drag past the last page) and how (fade or slide to the left).
Item {
    id: guide
    required property AppWelcomeViewController controller
    width: controller ? controller.pageWidth : 375
    height: controller ? controller.pageHeight : 667

    // A drag counts by the pointer's own travel: past the last page the pages follow it only
    // damped. Where the pages were and where the pointer went down, and where it is now.
    property real offsetAtPress: 0
    property real pressX: 0
    property real pointerX: 0

    ListView {
        id: pages
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        model: guide.controller ? guide.controller.pageImages : []
        delegate: AppArtGuidePage {
            required property string modelData
            width: guide.width
            height: guide.height
            name: modelData
        }
        onDragEnded: {
            if (guide.controller)
                guide.controller.dragEnded(guide.offsetAtPress, guide.pressX - guide.pointerX)
        }
    }

    // Above the pages: it sees the pointer first and only watches, so the pages still get it.
    Item {
        anchors.fill: parent
        PointHandler {
            onActiveChanged: {
                if (!active)
                    return
                guide.offsetAtPress = pages.contentX - pages.originX
                guide.pressX = point.pressPosition.x
                guide.pointerX = point.position.x
            }
            onPointChanged: if (active) guide.pointerX = point.position.x
        }
    }

    Rectangle {
        id: skip
        x: guide.width - 80
        y: 30
        width: 60
        height: 25
        radius: height / 2
        color: "transparent"
        border.color: "white"
        border.width: Hairline.width
        clip: true
        Text {
            anchors.centerIn: parent
            text: "跳过"
            color: skipArea.pressed ? Qt.rgba(1, 1, 1, 0.4) : "white"
            font.family: "Helvetica"
            font.pixelSize: 14
        }
        MouseArea {
            id: skipArea
            anchors.fill: parent
            onClicked: if (guide.controller) guide.controller.dismiss()
        }
    }

    states: [
        State {
            name: "fading"
            when: guide.controller && guide.controller.leaving === AppWelcomeViewController.FadingOut
            PropertyChanges { target: guide; opacity: 0 }
        },
        State {
            name: "sliding"
            when: guide.controller && guide.controller.leaving === AppWelcomeViewController.SlidingLeft
            PropertyChanges { target: guide; x: -guide.width }
        }
    ]
    transitions: Transition {
        NumberAnimation { properties: "opacity,x"; duration: 360 }
    }
}

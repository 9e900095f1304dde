pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// A paged horizontal photo strip with a page control.
Item {
    id: wall
    required property PFPhotoWallController controller
    anchors.fill: parent

    ListView {
        id: strip
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        spacing: 1
        clip: true
        model: wall.controller.images
        onMovementEnded: wall.controller.scrollEnded(strip.contentX)
        delegate: Image {
            required property string modelData
            width: wall.controller.itemWidth
            height: wall.height
            source: modelData
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            clip: true
            sourceSize.width: width * 2
            sourceSize.height: height * 2
        }
    }
    Row {
        // The page control: one dot per photo, the current one red.
        x: wall.controller.pageControlFrame.x + (wall.controller.pageControlFrame.width - width) / 2
        y: wall.controller.pageControlFrame.y + (wall.controller.pageControlFrame.height - height) / 2
        spacing: 9
        Repeater {
            model: wall.controller.images.length
            delegate: Rectangle {
                required property int index
                width: 7; height: 7; radius: 3.5
                color: index === wall.controller.currentPage ? Qt.rgba(1, 67 / 255, 56 / 255, 1)
                                                             : Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
            }
        }
    }
}

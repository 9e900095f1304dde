import QtQuick
import Yarrowlet
import "../ui"

// The newbie school: the school's web page, and a pull beyond its top that reloads it.
Item {
    id: view
    required property NGCViewController controller
    // Points pulled beyond the top in the pull under way.
    property real pulled: 0

    WebPage {
        id: page
        anchors.fill: parent
        controller: view.controller
    }

    // Wheel turns pass through to the page; those that pull beyond its top add up to one pull,
    // which ends when the wheel rests.
    Item {
        anchors.fill: parent
        WheelHandler {
            target: null
            blocking: false
            onWheel: function(event) {
                if (page.atTop && event.angleDelta.y > 0) {
                    view.pulled += event.angleDelta.y / 4
                    pullEnd.restart()
                } else {
                    view.pulled = 0
                    pullEnd.stop()
                }
            }
        }
    }

    Timer {
        id: pullEnd
        interval: 200
        onTriggered: {
            const points = view.pulled
            view.pulled = 0
            view.controller.scrollViewDidEndDragging(-points)
        }
    }
}

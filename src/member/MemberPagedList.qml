import QtQuick
import Yarrowlet
import "../content"
import "../ui"

// A list of a paged list model with a pull-to-refresh header above the first row and an
// automatic load-more footer below the last: the view asks for the next page by itself when the
// rows are scrolled to the end, and a pull past the header's height asks for page 1 again.
Item {
    id: pagedList
    required property PagedListModel pages
    clip: true // the header above the first row never shows outside the list
    property alias delegate: rows.delegate
    property alias rowsView: rows
    // A pull past the header: the screen reloads page 1.
    signal refreshRequested()
    // The rows were scrolled to the end: the screen asks for the next page.
    signal loadMoreRequested()

    readonly property real pullDistance: 55
    readonly property real pulled: Math.max(0, rows.originY - rows.contentY - rows.topMargin)

    ListView {
        id: rows
        anchors.fill: parent
        model: pagedList.pages
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        topMargin: pagedList.pages.refreshing ? pagedList.pullDistance : 0
        // The header's room opens at once, so a pull's rebound ends under the header; it closes
        // smoothly when the refresh ends.
        Behavior on topMargin {
            enabled: rows.topMargin > 0
            NumberAnimation { duration: 200 }
        }

        onDragEnded: {
            if (pagedList.pulled >= pagedList.pullDistance)
                pagedList.refreshRequested()
        }

        footer: FeedFooterView {}

        // The footer came into view: the next page (the list asks by itself only as rows arrive).
        onAtYEndChanged: {
            if (atYEnd && count > 0)
                pagedList.loadMoreRequested()
        }
    }

    // The pull-to-refresh header (PullRefreshHeader.qml), made the first time it shows.
    LazyView {
        width: parent.width
        height: pagedList.pullDistance
        y: rows.originY - rows.contentY - height
        visible: pagedList.pages.refreshing || pagedList.pulled > 0
        wanted: visible
        viewFile: Qt.resolvedUrl("../content/PullRefreshHeader.qml")
        viewProperties: ({ "list": rows, "pullDistance": pagedList.pullDistance })
    }
}

import QtQuick
import Yarrowlet
import "../ui"

// One channel page: the article rows with a pull-to-refresh header above them and an automatic
// load-more footer below. Rows are recycled delegates; covers load in the background.
Rectangle {
    id: pageView
    required property SquareCell page
    readonly property PagedListModel table: page.tableView
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    clip: true // the header above the first row never shows outside the page

    readonly property real pullDistance: 55
    readonly property real pulled: Math.max(0, list.originY - list.contentY - list.topMargin)

    Component {
        id: footerView
        FeedFooterView {}
    }

    ListView {
        id: list
        anchors.fill: parent
        model: pageView.table
        reuseItems: true
        cacheBuffer: 92
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        topMargin: pageView.table.refreshing ? pageView.pullDistance : 0
        // The header's room opens at once, so a pull's rebound ends under the header; it closes
        // smoothly when the refresh ends.
        Behavior on topMargin {
            enabled: list.topMargin > 0
            NumberAnimation { duration: 200 }
        }

        // (Components a ListView makes cannot be bound to this file on Qt 6.4: they reach the
        // list through ListView.view.)
        delegate: ItemCellView {
            width: ListView.view.width
            onTapped: (row) => ListView.view.model.rowTapped(row)
            onShareTapped: (row) => ListView.view.model.shareTapped(row)
        }

        // The load-more footer is made once the page has rows (before, it shows nothing), so a
        // start with empty pages loads no font size for its words.
        footer: pageView.table.count > 0 ? footerView : null

        // The footer came into view: the next page (the list asks by itself only as rows arrive).
        onAtYEndChanged: {
            if (atYEnd && count > 0)
                pageView.page.loadMoreIfDue()
        }
        onDragEnded: {
            if (pageView.pulled >= pageView.pullDistance)
                pageView.page.beginRefreshing()
        }
    }

    // The pull-to-refresh header, above the first row (PullRefreshHeader.qml), made the first
    // time it shows.
    LazyView {
        width: parent.width
        height: pageView.pullDistance
        y: list.originY - list.contentY - height
        visible: pageView.table.refreshing || pageView.pulled > 0
        wanted: visible
        viewFile: Qt.resolvedUrl("PullRefreshHeader.qml")
        viewProperties: ({ "list": list, "pullDistance": pageView.pullDistance })
    }
}

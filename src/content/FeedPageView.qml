import QtQuick
import Yarrowlet
import "../ui"

// One channel page: the article rows with the pull-to-refresh header above them and the
// automatic load-more footer below (PullToRefresh.qml). Rows are recycled delegates; covers load
// in the background.
Rectangle {
    id: pageView
    required property SquareCell page
    readonly property PagedListModel table: page.tableView
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    clip: true // the header above the first row never shows outside the page

    ListView {
        id: list
        anchors.fill: parent
        model: pageView.table
        reuseItems: true
        cacheBuffer: 92
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        // (Components a ListView makes cannot be bound to this file on Qt 6.4: they reach the
        // list through ListView.view.)
        delegate: ItemCellView {
            width: ListView.view.width
            onTapped: (row) => ListView.view.model.rowTapped(row)
            onShareTapped: (row) => ListView.view.model.shareTapped(row)
        }
    }

    PullToRefresh {
        anchors.fill: list
        flickable: list
        table: pageView.table
        onRefreshRequested: pageView.page.beginRefreshing()
        onLoadMoreRequested: pageView.page.loadMoreIfDue()
    }
}

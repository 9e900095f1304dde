import QtQuick
import Yarrowlet
import "../ui"

// A list of a paged list model with the pull-to-refresh header above the first row and the
// automatic load-more footer below the last (PullToRefresh.qml): the view asks for the next page
// by itself when the rows are scrolled to the end, and a pull released beyond the header's
// height asks for page 1 again.
Item {
    id: pagedList
    required property PagedListModel pages
    property alias delegate: rows.delegate
    property alias rowsView: rows
    // A pull past the header: the screen reloads page 1.
    signal refreshRequested()
    // The rows were scrolled to the end: the screen asks for the next page.
    signal loadMoreRequested()

    ListView {
        id: rows
        anchors.fill: parent
        model: pagedList.pages
        clip: true
        reuseItems: true
        boundsBehavior: Flickable.DragAndOvershootBounds
    }

    PullToRefresh {
        anchors.fill: rows
        flickable: rows
        table: pagedList.pages
        onRefreshRequested: pagedList.refreshRequested()
        onLoadMoreRequested: pagedList.loadMoreRequested()
    }
}

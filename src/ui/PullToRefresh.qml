import QtQuick
import Yarrowlet

// The pull-to-refresh header and, for a paged list, the load-more footer: the same for every
// list and every web page that refreshes on a pull. The host lays it over the rows (the same
// place and size as their Flickable) and answers its signals.
// - A list gives `flickable` (a ListView, a GridView or a plain Flickable). A drag released
//   with the rows pulled beyond `pullDistance` asks refreshRequested(), unless a refresh runs.
//   While `refreshing` the header keeps its room above the rows (the view's top margin), and a
//   refresh the code begins while the rows rest at the top moves them down under the header.
// - A paged list also gives `table`: `refreshing` follows it, the footer shows under the last
//   row (its room is the view's bottom margin), and the view scrolled to its end asks
//   loadMoreRequested() (a view asks for rows by itself only as rows arrive).
// - A web page gives no flickable: `pulled`, `pullDistance` and `refreshing` come from its
//   WheelPull, and the header comes down over the page's top as the page is pulled.
// Header and footer are made the first time they show (LazyView), so a start that never pulls
// nor scrolls loads neither their font size nor their image.
Item {
    id: pull
    property Flickable flickable: null
    property PagedListModel table: null
    property real pullDistance: 55
    property bool refreshing: pull.table !== null && pull.table.refreshing
    property real pulled: pull.flickable === null ? 0
        : Math.max(0, pull.flickable.originY - pull.flickable.contentY - pull.flickable.topMargin)
    // Released now, the pull refreshes: strictly beyond the distance (WheelPull::releases).
    readonly property bool releases: pull.pulled > pull.pullDistance
    // Behind the header's words: a web page's text would show through them.
    property color headerColor: "transparent"
    readonly property real footerHeight: 44
    readonly property bool hasRows: pull.table !== null && pull.table.count > 0

    signal refreshRequested()
    signal loadMoreRequested()

    clip: true // the header above the first row never shows outside the rows

    // The header's room opens at once, so a pull's rebound ends under the header; it closes
    // smoothly when the refresh ends.
    property real headerRoom: pull.refreshing ? pull.pullDistance : 0
    Behavior on headerRoom {
        enabled: pull.headerRoom > 0
        NumberAnimation { duration: 200 }
    }
    Binding {
        when: pull.flickable !== null
        target: pull.flickable
        property: "topMargin"
        value: pull.headerRoom
    }
    Binding {
        when: pull.flickable !== null && pull.table !== null
        target: pull.flickable
        property: "bottomMargin"
        value: pull.hasRows ? pull.footerHeight : 0
    }

    function reveal() {
        const list = pull.flickable
        if (list !== null && pull.refreshing && !list.moving
                && list.contentY <= list.originY && list.contentY > list.originY - list.topMargin)
            list.contentY = list.originY - list.topMargin
    }

    // The room closing (a refresh ended) while the rows still rest under it, or a rebound that
    // ended where the room was: the rows go back up to the top. A Flickable puts its content back
    // within bounds only when a movement ends, so a refresh that ends during the release's
    // rebound, or with the rows at rest, would leave them pulled down under a header saying
    // "下拉可以刷新".
    function closeRoom() {
        const list = pull.flickable
        if (list !== null && !pull.refreshing && !list.dragging
                && list.contentY < list.originY - list.topMargin)
            list.returnToBounds()
    }

    Connections {
        target: pull.flickable
        function onDragEnded() {
            if (pull.releases && !pull.refreshing)
                pull.refreshRequested()
        }
        function onAtYEndChanged() {
            if (pull.flickable.atYEnd && pull.hasRows)
                pull.loadMoreRequested()
        }
        function onTopMarginChanged() {
            pull.reveal()
            pull.closeRoom()
        }
        function onMovementEnded() { pull.closeRoom() }
    }

    LazyView {
        width: pull.width
        height: pull.pullDistance
        y: pull.flickable !== null ? pull.flickable.originY - pull.flickable.contentY - height
            : pull.refreshing ? 0 : Math.min(0, pull.pulled - height)
        visible: pull.refreshing || pull.pulled > 0
        wanted: visible
        viewFile: Qt.resolvedUrl("PullRefreshHeader.qml")
        viewProperties: ({ "pull": pull })
    }

    LazyView {
        width: pull.width
        height: pull.footerHeight
        y: pull.flickable !== null
            ? pull.flickable.originY + pull.flickable.contentHeight - pull.flickable.contentY : 0
        visible: pull.hasRows && pull.flickable !== null
        wanted: visible
        viewFile: Qt.resolvedUrl("LoadMoreFooter.qml")
        viewProperties: ({ "pull": pull })
    }
}

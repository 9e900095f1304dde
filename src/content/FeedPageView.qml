import QtQuick
import Yarrowlet

// One channel page: the article rows with a pull-to-refresh header above them and an automatic
// load-more footer below. Rows are recycled delegates; covers load in the background.
Rectangle {
    id: pageView
    required property SquareCell page
    readonly property PagedListModel table: page.tableView
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    readonly property real pullDistance: 55
    readonly property real pulled: Math.max(0, list.originY - list.contentY - list.topMargin)

    ListView {
        id: list
        anchors.fill: parent
        model: pageView.table
        reuseItems: true
        cacheBuffer: 92
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds
        topMargin: pageView.table.refreshing ? pageView.pullDistance : 0
        Behavior on topMargin { NumberAnimation { duration: 200 } }

        // (Components a ListView makes cannot be bound to this file on Qt 6.4: they reach the
        // list through ListView.view.)
        delegate: ItemCellView {
            width: ListView.view.width
            onTapped: (row) => ListView.view.model.rowTapped(row)
            onShareTapped: (row) => ListView.view.model.shareTapped(row)
        }

        footer: FeedFooterView {}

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

    // The pull-to-refresh header, above the first row.
    Item {
        width: parent.width
        height: pageView.pullDistance
        y: list.originY - list.contentY - height
        visible: pageView.table.refreshing || pageView.pulled > 0
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: visible ? Ui.asset("refresh") : ""
                sourceSize.width: 40
                sourceSize.height: 40
                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                    running: pageView.table.refreshing
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pageView.table.refreshing ? "正在刷新数据中..."
                    : pageView.pulled >= pageView.pullDistance ? "松开立即刷新" : "下拉可以刷新"
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "gray"
            }
        }
    }
}

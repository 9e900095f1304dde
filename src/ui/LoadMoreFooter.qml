import QtQuick
import Yarrowlet

// The load-more footer under the last row of every paged list: loading the next page, at the
// end, or ready for more. PullToRefresh.qml places it and makes it once the list has rows.
Item {
    id: footer
    required property PullToRefresh pull
    readonly property PagedListModel table: footer.pull.table

    Text {
        anchors.centerIn: parent
        text: footer.table === null ? ""
            : footer.table.loading && !footer.table.refreshing ? "正在加载更多的数据..."
            : footer.table.atEnd ? "已经全部加载完毕" : "上拉加载更多"
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "gray"
    }
}

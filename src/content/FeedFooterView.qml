import QtQuick
import Yarrowlet

// The load-more footer below a feed page's last row: loading, at the end, or ready. It reads the
// list it belongs to through ListView.view.
Item {
    id: footer
    readonly property PagedListModel table: ListView.view ? ListView.view.model as PagedListModel : null
    readonly property bool hasRows: footer.table !== null && footer.table.count > 0

    width: ListView.view ? ListView.view.width : 0
    height: hasRows ? 44 : 0
    visible: hasRows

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

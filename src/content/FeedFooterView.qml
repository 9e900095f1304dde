import QtQuick

// The load-more footer below a feed page's last row: loading, at the end, or ready.
Item {
    id: footer
    // The page shown by the list this footer belongs to.
    readonly property var page: ListView.view ? ListView.view.model : null
    readonly property bool hasRows: footer.page !== null && footer.page.count > 0

    width: ListView.view ? ListView.view.width : 0
    height: hasRows ? 44 : 0
    visible: hasRows

    Text {
        anchors.centerIn: parent
        text: footer.page === null ? ""
            : footer.page.footerRefreshing ? "正在加载更多的数据..."
            : footer.page.noMoreData ? "已经全部加载完毕" : "上拉加载更多"
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "gray"
    }
}

import QtQuick
import Yarrowlet

// The pull-to-refresh header above a paged list's first row: the arrow and "下拉可以刷新" while
// pulled, "松开立即刷新" once pulled past `pullDistance`, the arrow turning and "正在刷新数据中..."
// while page 1 loads. Its host places it and makes it the first time it shows (ui/LazyView.qml),
// so a start that never pulls loads neither its text's font size nor its image.
Item {
    id: header
    required property ListView list
    required property real pullDistance
    readonly property PagedListModel table: header.list.model as PagedListModel
    readonly property bool refreshing: header.table !== null && header.table.refreshing
    readonly property real pulled:
        Math.max(0, header.list.originY - header.list.contentY - header.list.topMargin)

    // A refresh the code begins while the rows rest at the top (a pull leaves the rows under the
    // header by itself) moves the rows down under the header as its room opens.
    function reveal() {
        const list = header.list
        if (header.table !== null && header.table.refreshing && !list.moving
                && list.contentY <= list.originY && list.contentY > list.originY - list.topMargin)
            list.contentY = list.originY - list.topMargin
    }
    Component.onCompleted: header.reveal()
    Connections {
        target: header.list
        function onTopMarginChanged() { header.reveal() }
    }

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
                running: header.refreshing
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: header.refreshing ? "正在刷新数据中..."
                : header.pulled >= header.pullDistance ? "松开立即刷新" : "下拉可以刷新"
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "gray"
        }
    }
}

import QtQuick
import Yarrowlet
import "../content"

// A list of a paged list model with a pull-to-refresh header above the first row and an
// automatic load-more footer below the last: the view asks for the next page by itself when the
// rows are scrolled to the end, and a pull past the header's height asks for page 1 again.
Item {
    id: pagedList
    required property PagedListModel pages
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
        Behavior on topMargin { NumberAnimation { duration: 200 } }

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

    Item {
        width: parent.width
        height: pagedList.pullDistance
        y: rows.originY - rows.contentY - height
        visible: pagedList.pages.refreshing || pagedList.pulled > 0
        Row {
            anchors.centerIn: parent
            spacing: 8
            Image {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: Ui.asset("refresh")
                sourceSize.width: 40
                sourceSize.height: 40
                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                    running: pagedList.pages.refreshing
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pagedList.pages.refreshing ? "正在刷新数据中..."
                    : pagedList.pulled >= pagedList.pullDistance ? "松开立即刷新" : "下拉可以刷新"
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: "gray"
            }
        }
    }
}

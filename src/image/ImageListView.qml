pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Yarrowlet
import "../ui"

// The poster grid: two columns of cards (small image, price, scan count), the pull-to-refresh
// header and the load-more footer of every list (PullToRefresh.qml).
Rectangle {
    id: view
    required property ImageListViewController controller
    color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

    readonly property PagedListModel list: view.controller.list

    GridView {
        id: grid
        anchors.fill: parent
        model: view.list
        // Item spacing 10 between the two columns, no line spacing: each column owns half the width.
        cellWidth: width / 2
        cellHeight: view.controller.itemSize.height
        clip: true
        boundsBehavior: Flickable.DragAndOvershootBounds

        delegate: Item {
            id: cell
            required property int index
            required property string imageId
            required property url cover
            required property string moneyText
            required property bool showsMoney
            required property string readText

            width: grid.cellWidth
            height: grid.cellHeight

            readonly property rect card: view.controller.cardFrame(cell.index)
            readonly property rect coverBox: view.controller.coverFrame()
            readonly property rect moneyBox: view.controller.moneyFrame()
            readonly property rect readBox: view.controller.readFrame(cell.showsMoney)

            // The flow layout puts the second column's item after a 10 pt gap; the grid's
            // own columns are half the width each.
            Rectangle {
                id: cardView
                x: (cell.index % 2) * (view.controller.itemSize.width + 10 - grid.cellWidth) + cell.card.x
                y: cell.card.y
                width: cell.card.width
                height: cell.card.height
                color: "white"
                border.width: Hairline.width
                border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

                Rectangle {
                    x: cell.coverBox.x
                    y: cell.coverBox.y
                    width: cell.coverBox.width
                    height: cell.coverBox.height
                    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
                    border.width: Hairline.width
                    border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
                    clip: true

                    Image {
                        id: coverImage
                        anchors.fill: parent
                        anchors.margins: Hairline.width
                        source: cell.cover
                        asynchronous: true
                        fillMode: Image.PreserveAspectCrop
                        sourceSize.width: width * 2
                        sourceSize.height: height * 2
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        running: coverImage.status === Image.Loading
                        visible: running
                    }
                }
                Text {
                    x: cell.moneyBox.x
                    y: cell.moneyBox.y
                    width: cell.moneyBox.width
                    height: cell.moneyBox.height
                    visible: cell.showsMoney
                    text: cell.moneyText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Helvetica"
                    font.pixelSize: 12
                    color: Qt.rgba(1, 102 / 255, 0, 1)
                }
                Text {
                    x: cell.readBox.x
                    y: cell.readBox.y
                    width: cell.readBox.width
                    height: cell.readBox.height
                    text: cell.readText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Helvetica"
                    font.pixelSize: 12
                    color: "#aaaaaa"
                }
                // The touch button over the whole card.
                Rectangle {
                    anchors.fill: parent
                    color: "black"
                    opacity: touch.pressed ? 0.2 : 0
                }
                MouseArea {
                    id: touch
                    anchors.fill: parent
                    onClicked: view.controller.openImage(cell.index)
                }
            }
        }

    }

    PullToRefresh {
        anchors.fill: grid
        flickable: grid
        table: view.list
        onRefreshRequested: view.controller.loadNew()
        onLoadMoreRequested: view.controller.loadMore()
    }

    Connections {
        target: view.controller
        function onBeginRefreshing() { grid.positionViewAtBeginning() }
    }
}

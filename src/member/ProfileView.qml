pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet
import "../ui"

// The member tab: the notice bar above the header and the menu grid; pulled down, it refreshes
// under the pull-to-refresh header of every list (PullToRefresh.qml).
Rectangle {
    id: view
    required property ProfileViewController controller

    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    clip: true

    // The grid's hairline separators are drawn over the gaps between the tiles (above each tile
    // and left of each tile but the first of a row): a gap left to show the grey through
    // comes and goes as the grid scrolls.
    readonly property color separatorGrey: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    // Under a pushed page the tab grows by the hidden tab bar, and the grid pulls its content
    // into the taller view; back on top, it shows where the member left it.
    property real leftAtY: 0
    Connections {
        target: view.controller
        function onWillDisappear() { view.leftAtY = grid.contentY }
        function onDidAppear() {
            grid.contentY = view.leftAtY
            grid.returnToBounds()
        }
    }

    Flickable {
        id: grid
        objectName: "menuGrid"
        width: view.width
        height: view.height
        y: view.controller.tipShown ? 30 : 0
        Behavior on y { NumberAnimation { duration: 300 } }
        contentWidth: view.width
        contentHeight: content.height + 50
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: content
            width: grid.width
            spacing: Hairline.width

            ProfileHeaderView {
                width: content.width
                height: view.controller.headerHeight
                header: view.controller.header
            }
            Grid {
                columns: 3
                spacing: Hairline.width
                Repeater {
                    model: view.controller.menu
                    delegate: FunctionCell {
                        id: cell
                        width: (content.width - 2 * Hairline.width) / 3
                        height: view.controller.itemHeight
                        onTapped: view.controller.selectItem(cell.index)
                        Rectangle {
                            y: -Hairline.width
                            width: cell.width
                            height: Hairline.width
                            color: view.separatorGrey
                        }
                        Rectangle {
                            visible: cell.index % 3 !== 0
                            x: -Hairline.width
                            width: Hairline.width
                            height: cell.height
                            color: view.separatorGrey
                        }
                    }
                }
            }
        }
    }

    PullToRefresh {
        anchors.fill: grid
        flickable: grid
        refreshing: view.controller.refreshing
        onRefreshRequested: view.controller.beginRefreshing()
    }

    Rectangle {
        objectName: "tipBar"
        width: view.width
        height: 30
        color: Qt.rgba(252 / 255, 242 / 255, 104 / 255, 1)
        opacity: view.controller.tipShown ? 0.9 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Text {
            anchors.fill: parent
            anchors.rightMargin: 30
            text: view.controller.tipTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            font.family: "Helvetica"; font.pixelSize: 14
            color: tipArea.pressed ? "lightgrey" : "black"
            MouseArea { id: tipArea; anchors.fill: parent; onClicked: view.controller.showNoticeDetail() }
        }
        Image {
            x: parent.width - 30; width: 30; height: 30
            source: Ui.asset("home_alert_close")
            sourceSize.width: 30; sourceSize.height: 30
            MouseArea { anchors.fill: parent; onClicked: view.controller.closeTip() }
        }
    }
}

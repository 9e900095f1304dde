pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The full-screen channel drop-down: "选择栏目" over two sections of channel pills, the chosen
// one in red, above a dimming overlay that fades in below it. A tap in the first section picks
// that channel; a pill held and dragged (all but the first of a section) is dropped where the
// finger leaves it, and the grid shows the menu's own reordered lists.
Item {
    id: view
    required property HMangerMenuController controller
    anchors.fill: parent

    // The overlay, added first: it lies beneath the menu.
    Rectangle {
        objectName: "menuOverlay"
        x: 0
        y: 40
        width: view.width
        height: view.height - 40
        color: "black"
        opacity: view.controller.shown ? 0.3 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent; onClicked: view.controller.dismissMenu() }
    }

    Rectangle {
        id: menu
        objectName: "channelGridMenu"
        width: view.width
        height: view.controller.menuHeight
        color: Qt.rgba(1, 1, 1, 0.95)
        opacity: view.controller.dismissed ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent }

        Text {
            x: 15; width: 60; height: 40
            text: "选择栏目"; textFormat: Text.PlainText
            font.family: "Helvetica"; font.pixelSize: 15; color: "grey"
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        }
        Image {
            x: menu.width - 45; width: 45; height: 40
            opacity: 0.7
            rotation: -180
            source: Ui.asset("home_menu_arrow")
            fillMode: Image.Pad
            MouseArea { anchors.fill: parent; onClicked: view.controller.dismissMenu() }
        }
        Flickable {
            id: grid
            y: 40; width: menu.width; height: menu.height - 40
            contentHeight: view.controller.gridHeight
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            Rectangle {
                width: grid.width
                height: Math.max(grid.height, grid.contentHeight)
                color: Qt.rgba(1, 1, 1, 0.9)
            }
            Repeater {
                model: view.controller.pills
                delegate: Item {
                    id: cell
                    required property var modelData
                    readonly property bool movable: view.controller.canMoveItem(modelData.section, modelData.item)
                    x: modelData.x; y: modelData.y
                    width: modelData.width; height: modelData.height
                    z: touch.drag.active ? 1 : 0
                    Rectangle {
                        id: pill
                        objectName: "menuPill"
                        property string title: cell.modelData.title
                        width: cell.width - 10; height: 30
                        x: 5; y: 5
                        radius: 15
                        color: "white"
                        border.width: Hairline.width; border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
                        Text {
                            anchors.fill: parent
                            text: cell.modelData.title; textFormat: Text.PlainText
                            font.family: "Helvetica"; font.pixelSize: 16
                            color: cell.modelData.selected ? Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1) : "#555555"
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        drag.target: cell.movable ? pill : null
                        drag.threshold: 6
                        preventStealing: cell.movable
                        // Whether this press became a drag: its release drops, and taps nothing.
                        property bool dragged: false
                        onPressed: dragged = false
                        drag.onActiveChanged: {
                            if (drag.active) {
                                dragged = true
                                view.controller.beginDrag(cell.modelData.section, cell.modelData.item)
                            }
                        }
                        onReleased: {
                            if (!dragged)
                                return
                            const centreX = cell.x + pill.x + pill.width / 2
                            const centreY = cell.y + pill.y + pill.height / 2
                            pill.x = 5
                            pill.y = 5
                            view.controller.dropAt(cell.modelData.section, cell.modelData.item, centreX, centreY)
                        }
                        onClicked: {
                            if (!dragged)
                                view.controller.itemTapped(cell.modelData.section, cell.modelData.item)
                        }
                    }
                }
            }
        }
    }
}

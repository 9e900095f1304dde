pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The full-screen channel drop-down: "选择栏目" over two sections of channel pills, the chosen
// one in red. A tap in the first section picks that channel.
Rectangle {
    id: menu
    required property HMangerMenuController controller
    readonly property real cellWidth: width / 4
    anchors.fill: parent
    color: Qt.rgba(1, 1, 1, 0.95)
    opacity: menu.controller.dismissed ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: 250 } }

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
        MouseArea { anchors.fill: parent; onClicked: menu.controller.dismiss() }
    }
    Flickable {
        y: 40; width: menu.width; height: menu.height - 40
        contentHeight: sections.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        Column {
            id: sections
            width: menu.width
            spacing: 10
            Repeater {
                model: menu.controller.sections
                delegate: Flow {
                    id: section
                    required property var modelData
                    required property int index
                    width: menu.width
                    Repeater {
                        model: section.modelData
                        delegate: Item {
                            id: cell
                            required property var modelData
                            required property int index
                            width: menu.cellWidth; height: 40
                            Rectangle {
                                x: 5; y: 5; width: cell.width - 10; height: 30
                                radius: 15
                                color: "white"
                                border.width: 0.5; border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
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
                                anchors.fill: parent
                                onClicked: menu.controller.itemTapped(section.index, cell.index)
                            }
                        }
                    }
                }
            }
        }
    }
}

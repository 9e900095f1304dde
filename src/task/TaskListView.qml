pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The mission list: sections of missions by state, each row with its badge.
Rectangle {
    id: view
    required property TaskListViewController controller
    color: "white"

    Flickable {
        anchors.fill: parent
        contentHeight: sectionsColumn.height
        clip: true
        Column {
            id: sectionsColumn
            width: view.width
            Repeater {
                model: view.controller.sections
                delegate: Column {
                    id: section
                    required property TaskSection modelData
                    required property int index
                    width: view.width
                    Rectangle {
                        width: view.width
                        height: 30
                        color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
                        Text {
                            x: 15
                            width: 100
                            height: 30
                            verticalAlignment: Text.AlignVCenter
                            text: section.modelData.title
                            textFormat: Text.PlainText
                            font.family: "Helvetica"
                            font.pixelSize: 14
                            color: Qt.rgba(74 / 255, 74 / 255, 74 / 255, 1)
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 15
                            height: 30
                            Repeater {
                                model: section.modelData.rightParts
                                delegate: Text {
                                    required property var modelData
                                    height: 30
                                    verticalAlignment: Text.AlignVCenter
                                    text: modelData.text
                                    textFormat: Text.PlainText
                                    font.pixelSize: 14
                                    color: modelData.red ? Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1) : "black"
                                }
                            }
                        }
                    }
                    Repeater {
                        model: section.modelData.cells
                        delegate: TaskCellView {
                            required property TaskCell modelData
                            required property int index
                            width: view.width
                            cell: modelData
                            onTapped: view.controller.rowTapped(section.index, index)
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "emptyLabel"
        visible: view.controller.emptyShown
        x: 0
        y: (view.height - 30) / 2 - 64
        width: view.width
        height: 30
        text: "没有任务"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.family: "Helvetica"
        font.pixelSize: 20
        color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
        style: Text.Raised
        styleColor: "white"
    }
}

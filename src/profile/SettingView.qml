pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The settings list: grouped sections of plain rows (a disclosure mark where the row opens a
// page), then the red "退出登录" button below the list.
Rectangle {
    id: view
    required property SettingViewController controller
    color: Qt.rgba(239 / 255, 239 / 255, 244 / 255, 1)

    Flickable {
        anchors.fill: parent
        contentHeight: list.height + footer.height
        clip: true

        Column {
            id: list
            width: view.width

            Repeater {
                model: view.controller.sections

                Column {
                    id: sectionColumn
                    required property var modelData
                    required property int index
                    width: list.width
                    topPadding: 10

                    Repeater {
                        model: sectionColumn.modelData

                        Rectangle {
                            id: row
                            required property var modelData
                            required property int index
                            width: sectionColumn.width
                            height: 44
                            color: tap.pressed ? Qt.rgba(217 / 255, 217 / 255, 217 / 255, 1) : "white"

                            Text {
                                x: 15
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.text
                                textFormat: Text.PlainText
                                color: "black"
                                font.pixelSize: 16
                            }
                            Text {
                                visible: row.modelData.disclosure
                                anchors.right: parent.right
                                anchors.rightMargin: 15
                                anchors.verticalCenter: parent.verticalCenter
                                text: "›"
                                textFormat: Text.PlainText
                                color: Qt.rgba(199 / 255, 199 / 255, 204 / 255, 1)
                                font.pixelSize: 22
                            }
                            Rectangle {
                                visible: row.index > 0
                                x: 15; width: row.width - 15; height: Hairline.width
                                color: Qt.rgba(200 / 255, 199 / 255, 204 / 255, 1)
                            }
                            MouseArea {
                                id: tap
                                anchors.fill: parent
                                onClicked: view.controller.didSelectRow(sectionColumn.index, row.index)
                            }
                        }
                    }
                }
            }
        }

        Item {
            id: footer
            y: list.height
            width: view.width
            height: 80

            Rectangle {
                x: 20; y: 30; width: footer.width - 40; height: 45
                radius: 5
                color: Qt.rgba(220 / 255, 50 / 255, 50 / 255, 1)

                Text {
                    anchors.centerIn: parent
                    text: "退出登录"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 17
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.controller.logOff()
                }
            }
        }
    }
}

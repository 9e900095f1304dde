pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The interest picker: the chosen interests in a white strip (each with its close mark), the
// hint, then every interest, four per line.
Rectangle {
    id: view
    required property InterestViewController controller
    color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

    readonly property string closeMark: Ui.asset("interest_close")

    function tagColor(color: string): string {
        if (color === "")
            return "#57a8f9"
        return color.startsWith("#") ? color : "#" + color
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 20
        clip: true

        Column {
            id: content
            width: view.width
            topPadding: 15

            Rectangle {
                id: strip
                width: view.width
                height: Math.max(50, chosen.height + 10)
                color: "white"
                border.width: Hairline.width
                border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

                Grid {
                    id: chosen
                    x: 15; y: 10
                    columns: 3
                    spacing: 10
                    Repeater {
                        model: view.controller.selected
                        Rectangle {
                            id: chosenTag
                            required property var modelData
                            width: (strip.width - 30 - 20) / 3
                            height: 30
                            radius: 3
                            color: view.tagColor(chosenTag.modelData.color)
                            Text {
                                x: 8
                                width: parent.width - 38
                                anchors.verticalCenter: parent.verticalCenter
                                elide: Text.ElideRight
                                text: chosenTag.modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                                color: "white"
                            }
                            Image {
                                x: parent.width - 30
                                width: 30; height: 30
                                sourceSize.width: 60; sourceSize.height: 60
                                source: view.closeMark
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: view.controller.removeMark(chosenTag.modelData.id)
                                }
                            }
                        }
                    }
                }
            }

            Text {
                x: 15
                width: view.width - 30
                height: 40
                verticalAlignment: Text.AlignVCenter
                text: "兴趣最多只可选6个"
                textFormat: Text.PlainText
                font.pixelSize: 15
                color: "gray"
            }

            Grid {
                x: 15
                columns: 4
                spacing: 10
                Repeater {
                    model: view.controller.options
                    Rectangle {
                        id: option
                        required property var modelData
                        width: (view.width - 30 - 30) / 4
                        height: 30
                        radius: 3
                        color: view.tagColor(option.modelData.color)
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 4
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: option.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: view.controller.addMark(option.modelData.id)
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The industry picker: the chosen industry in a white strip, then every industry as a tag.
Rectangle {
    id: view
    required property IndustryViewController controller
    color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

    Rectangle {
        id: strip
        y: 15
        width: view.width
        height: 50
        color: "white"
        border.width: 0.5
        border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

        Row {
            x: 15; y: 10
            Repeater {
                model: view.controller.selected
                Rectangle {
                    id: chosen
                    required property var modelData
                    width: Math.max(60, chosenText.implicitWidth + 20)
                    height: 30
                    radius: 3
                    border.width: 0.5
                    border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
                    Text {
                        id: chosenText
                        anchors.centerIn: parent
                        text: chosen.modelData.title
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        color: "#555555"
                    }
                }
            }
        }
    }

    Flickable {
        y: 80
        width: view.width
        height: view.height - 80
        contentHeight: list.height + 20
        clip: true

        Flow {
            id: list
            x: 15
            width: view.width - 30
            spacing: 10
            Repeater {
                model: view.controller.options
                Rectangle {
                    id: option
                    required property var modelData
                    width: Math.max(60, optionText.implicitWidth + 20)
                    height: 30
                    radius: 3
                    color: tap.pressed ? "#eeeeee" : "white"
                    border.width: 0.5
                    border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
                    Text {
                        id: optionText
                        anchors.centerIn: parent
                        text: option.modelData.title
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        color: "#555555"
                    }
                    MouseArea {
                        id: tap
                        anchors.fill: parent
                        onClicked: view.controller.addMark(option.modelData.id)
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The industry picker: the chosen industry in a white strip, then every industry as a tag, each
// where the controller's layout puts it.
Rectangle {
    id: view
    required property IndustryViewController controller
    color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

    readonly property var stripLayout: view.controller.layoutTags(view.controller.selected, true, view.width, 10)
    readonly property var listLayout: view.controller.layoutTags(view.controller.options, false, view.width, 0)

    component IndustryTag: Rectangle {
        id: tag
        required property var modelData
        property bool pressed: false
        x: tag.modelData.x
        y: tag.modelData.y
        width: tag.modelData.width
        height: tag.modelData.height
        radius: 3
        color: tag.pressed ? "#eeeeee" : "white"
        border.width: Hairline.width
        border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: tag.modelData.title
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 15
            color: "#555555"
        }
    }

    Rectangle {
        id: strip
        y: 15
        width: view.width
        height: 50
        color: "white"
        border.width: Hairline.width
        border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

        Repeater {
            model: view.stripLayout.tags
            IndustryTag {}
        }
    }

    // The list starts 80 below the screen's top.
    Flickable {
        y: 80
        width: view.width
        height: view.height - 80
        contentHeight: view.listLayout.height + 20
        clip: true

        Repeater {
            model: view.listLayout.tags
            IndustryTag {
                id: option
                pressed: tap.pressed
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: view.controller.addMark(option.modelData.id)
                }
            }
        }
    }
}

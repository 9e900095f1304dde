pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The interest picker: the chosen interests in a white strip (each with its close mark), the
// hint, then every interest, four per line; each tag where the controller's layout puts it.
Rectangle {
    id: view
    required property InterestViewController controller
    color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

    // The strip's tag area is inset 15 on either side; the list area is as wide, at x 15.
    readonly property var stripLayout: view.controller.layoutTags(view.controller.selected, true, view.width - 30, 10)
    readonly property var listLayout: view.controller.layoutTags(view.controller.options, false, view.width - 30, 10)

    Flickable {
        anchors.fill: parent
        contentHeight: list.y + list.height + 20
        clip: true

        Rectangle {
            id: strip
            y: 15
            width: view.width
            height: view.stripLayout.height
            color: "white"
            border.width: Hairline.width
            border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

            Item {
                x: 15
                width: strip.width - 30
                height: strip.height
                Repeater {
                    model: view.stripLayout.tags
                    InterestTag {
                        onTapped: id => view.controller.addMark(id)
                        onCloseTapped: id => view.controller.removeMark(id)
                    }
                }
            }
        }

        Text {
            id: hint
            x: 15
            y: strip.y + strip.height + 10
            width: view.width - 30
            height: 20
            verticalAlignment: Text.AlignVCenter
            text: "兴趣最多只可选6个"
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 15
            color: "gray"
        }

        Item {
            id: list
            x: 15
            y: hint.y + hint.height
            width: view.width - 30
            height: view.listLayout.height
            Repeater {
                model: view.listLayout.tags
                InterestTag {
                    onTapped: id => view.controller.addMark(id)
                }
            }
        }
    }
}

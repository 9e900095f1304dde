pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Yarrowlet

// The bottom sheet: "取消", the live description and "确定" on its bar, then the date wheel
// (year, month, day; never past today) or the option wheel.
Rectangle {
    id: root
    required property CommonPickerView sheet
    color: Qt.rgba(244 / 255, 244 / 255, 244 / 255, 1)

    MouseArea { anchors.fill: parent } // taps on the sheet stay on it

    Rectangle {
        id: bar
        width: root.width
        height: 50
        color: "transparent"
        border.width: Hairline.width
        border.color: Qt.rgba(200 / 255, 200 / 255, 200 / 255, 1)

        Text {
            width: 60; height: 50
            text: "取消"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17
            color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
            MouseArea { anchors.fill: parent; onClicked: root.sheet.cancel() }
        }
        Text {
            x: 60; width: bar.width - 120; height: 50
            text: root.sheet ? root.sheet.content : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: 17
            color: "#555555"
        }
        Text {
            x: bar.width - 60; width: 60; height: 50
            text: "确定"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17
            color: "black"
            MouseArea { anchors.fill: parent; onClicked: root.sheet.save() }
        }
    }

    Rectangle { // the chosen row's band
        visible: root.sheet && !root.sheet.dateWheel
        y: 51 + (root.height - 51) / 2 - 22
        width: root.width
        height: 44
        color: "white"
    }
    Tumbler {
        id: options
        visible: root.sheet && !root.sheet.dateWheel
        y: 51
        width: root.width
        height: root.height - 51
        visibleItemCount: 5
        wrap: false // a list, which follows the mouse wheel too
        model: root.sheet ? root.sheet.titles : []
        delegate: Text {
            id: optionRow
            required property string modelData
            required property int index
            text: optionRow.modelData
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20
            opacity: optionRow.index === options.currentIndex ? 1 : 0.4
            // A click on a row chooses it, as turning the wheel to it does.
            TapHandler {
                onTapped: {
                    options.currentIndex = optionRow.index
                    root.sheet.chooseRow(optionRow.index)
                }
            }
        }
        Component.onCompleted: if (root.sheet) options.currentIndex = root.sheet.startRow
        onMovingChanged: if (!options.moving && root.sheet) root.sheet.chooseRow(options.currentIndex)
    }

    // The date: year, month and day columns, each stepped up or down; the controller keeps the
    // date a real day no later than today.
    Row {
        visible: root.sheet && root.sheet.dateWheel
        y: 50
        width: root.width
        height: root.height - 50

        Repeater {
            model: 3
            Item {
                id: column
                required property int index
                width: root.width / 3
                height: root.height - 50
                readonly property int value: !root.sheet ? 0
                                             : column.index === 0 ? root.sheet.year
                                             : column.index === 1 ? root.sheet.month : root.sheet.day

                Text {
                    width: column.width; height: 60
                    text: "▲"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 20
                    color: "#888888"
                    MouseArea { anchors.fill: parent; onClicked: root.step(column.index, -1) }
                }
                Rectangle {
                    y: 60
                    width: column.width; height: 80
                    color: "white"
                    Text {
                        anchors.centerIn: parent
                        text: column.value + (column.index === 0 ? "年" : column.index === 1 ? "月" : "日")
                        textFormat: Text.PlainText
                        font.pixelSize: 22
                        color: "black"
                    }
                    WheelHandler {
                        onWheel: (event) => root.step(column.index, event.angleDelta.y > 0 ? -1 : 1)
                    }
                }
                Text {
                    y: 140
                    width: column.width; height: 60
                    text: "▼"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 20
                    color: "#888888"
                    MouseArea { anchors.fill: parent; onClicked: root.step(column.index, 1) }
                }
            }
        }
    }

    function step(part: int, delta: int) {
        const y = root.sheet.year + (part === 0 ? delta : 0)
        const m = root.sheet.month + (part === 1 ? delta : 0)
        const d = root.sheet.day + (part === 2 ? delta : 0)
        root.sheet.chooseDate(y, m, d)
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The alert or action sheet on top of the overlay model's queue. A tap on a button hands its
// index to the model, which closes the alert and runs its handler.
Item {
    id: alertView
    property Overlays overlays: null

    readonly property bool shown: overlays !== null && overlays.alertVisible
    readonly property bool sheet: shown && overlays.alertIsActionSheet
    // The room an alert keeps free above and below it.
    readonly property real margin: 20
    visible: shown

    // Dims the window and keeps touches from the screens below.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.4)
        InputShield {
            anchors.fill: parent
        }
    }

    // The box never outgrows the window: past that the title and message scroll inside it
    // and the buttons stay on the box's bottom, so a long text from the service (a release
    // note, a notification) can always be answered.
    Rectangle {
        id: alertBox
        visible: alertView.shown && !alertView.sheet
        anchors.centerIn: parent
        width: 270
        height: Math.min(texts.implicitHeight + buttonGrid.height, alertView.height - 2 * alertView.margin)
        radius: 12
        color: "#f7f7f7"
        clip: true

        Flickable {
            id: textScroller
            objectName: "alertTexts"
            width: parent.width
            height: alertBox.height - buttonGrid.height
            contentWidth: width
            contentHeight: texts.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true

            Column {
                id: texts
                width: parent.width

                Item { width: 1; height: 18 }
                Text {
                    width: parent.width - 32
                    x: 16
                    visible: text !== ""
                    text: alertView.shown ? alertView.overlays.alertTitle : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 17
                    font.bold: true
                }
                Text {
                    width: parent.width - 32
                    x: 16
                    visible: text !== ""
                    text: alertView.shown ? alertView.overlays.alertMessage : ""
                    textFormat: Text.PlainText
                    topPadding: 4
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 13
                }
                Item { width: 1; height: 18 }
            }
        }

        // Where the scrolled texts are, while they do not fit.
        Rectangle {
            visible: textScroller.interactive
            x: alertBox.width - 5
            y: textScroller.visibleArea.yPosition * textScroller.height
            width: 3
            height: textScroller.visibleArea.heightRatio * textScroller.height
            radius: 1.5
            color: Qt.rgba(0, 0, 0, 0.35)
        }

        // Two buttons side by side, otherwise one under the other.
        Grid {
            id: buttonGrid
            y: textScroller.height
            readonly property var buttons: alertView.shown ? alertView.overlays.alertButtons : []
            width: parent.width
            columns: buttons.length === 2 ? 2 : 1
            Repeater {
                model: buttonGrid.buttons
                delegate: Rectangle {
                    id: alertButton
                    required property string modelData
                    required property int index
                    width: buttonGrid.width / buttonGrid.columns
                    height: 44
                    color: pressArea.pressed ? "#e0e0e0" : "transparent"
                    // Hairlines above and between the buttons; a full border would
                    // square off the box's rounded corners.
                    Rectangle { width: parent.width; height: Hairline.width; color: "#dcdcdc" }
                    Rectangle {
                        visible: buttonGrid.columns === 2 && alertButton.index === 1
                        width: Hairline.width; height: parent.height; color: "#dcdcdc"
                    }
                    Text {
                        anchors.centerIn: parent
                        text: alertButton.modelData
                        textFormat: Text.PlainText
                        color: "#007aff"
                        font.pixelSize: 17
                    }
                    MouseArea {
                        id: pressArea
                        anchors.fill: parent
                        onClicked: alertView.overlays.tapButton(alertButton.index)
                    }
                }
            }
        }
    }

    Column {
        id: sheetColumn
        visible: alertView.sheet
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        x: 8
        width: parent.width - 16
        spacing: 0

        // The title stands on the sheet's own white band, above the buttons.
        Rectangle {
            objectName: "sheetTitle"
            width: parent.width
            visible: sheetTitle.text !== ""
            height: visible ? 44 : 0
            color: "white"
            border.color: "#dcdcdc"
            border.width: Hairline.width
            Text {
                id: sheetTitle
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: alertView.sheet ? alertView.overlays.alertTitle : ""
                textFormat: Text.PlainText
                color: "#8f8f8f"
                font.pixelSize: 13
            }
        }
        readonly property int cancel: alertView.sheet ? alertView.overlays.alertCancelButton : -1

        component SheetButton: Rectangle {
            id: sheetButton
            property string title
            property int buttonIndex: -1
            width: sheetColumn.width
            height: 50
            color: sheetPress.pressed ? "#e0e0e0" : "white"
            border.color: "#dcdcdc"
            border.width: Hairline.width
            Text {
                anchors.centerIn: parent
                text: sheetButton.title
                textFormat: Text.PlainText
                color: "#007aff"
                font.pixelSize: 18
                font.bold: sheetButton.buttonIndex === sheetColumn.cancel
            }
            MouseArea {
                id: sheetPress
                anchors.fill: parent
                onClicked: alertView.overlays.tapButton(sheetButton.buttonIndex)
            }
        }

        // The choices, then the cancel button on its own, 8 below them.
        Repeater {
            model: alertView.sheet ? alertView.overlays.alertButtons : []
            delegate: SheetButton {
                id: choice
                required property string modelData
                required property int index
                title: choice.modelData
                buttonIndex: choice.index
                visible: choice.index !== sheetColumn.cancel
            }
        }
        Item {
            objectName: "sheetCancelGap"
            visible: sheetColumn.cancel >= 0
            width: parent.width
            height: 8
        }
        SheetButton {
            objectName: "sheetCancel"
            visible: sheetColumn.cancel >= 0
            title: sheetColumn.cancel >= 0 ? alertView.overlays.alertButtons[sheetColumn.cancel] : ""
            buttonIndex: sheetColumn.cancel
        }
    }
}

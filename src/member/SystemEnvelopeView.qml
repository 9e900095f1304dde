import QtQuick
import Yarrowlet

// The red packet card: a closed envelope whose open button grabs or opens the packet; when it
// opens, the halves slide apart and reveal the amount won.
Item {
    id: view
    required property SystemEnvelope controller
    readonly property color red: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    readonly property color orange: Qt.rgba(1, 102 / 255, 0, 1)
    readonly property bool opened: view.controller.state === SystemEnvelope.Opened
    readonly property bool requesting: view.controller.state === SystemEnvelope.Requesting
    readonly property bool taken: view.controller.state === SystemEnvelope.Taken

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.85 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent; onClicked: view.controller.dismiss() }
    }

    Rectangle {
        id: card
        objectName: "surface"
        width: 270; height: 319
        anchors.centerIn: parent
        radius: 7.5
        color: "white"
        clip: true
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent }

        // The result area, behind the envelope until it opens.
        Text {
            id: headline
            y: 126.5; width: 270; height: 20
            text: "恭喜您获得"
            horizontalAlignment: Text.AlignHCenter
            font.family: "Helvetica"; font.pixelSize: 20; color: view.red
        }
        Text {
            id: remark
            objectName: "remark"
            x: 10; y: headline.y + 20; width: 250; height: 25
            text: view.controller.remark
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap; maximumLineCount: 2
            font.family: "Helvetica"; font.pixelSize: 12; color: "#555555"
        }
        Text {
            id: amount
            objectName: "amount"
            y: remark.y + 25; width: 270; height: 55
            text: view.controller.amount
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.family: "Helvetica"; font.pixelSize: 50; color: "black"
        }
        Text {
            id: note
            y: amount.y + 55 + 10; width: 270; height: 12
            text: "已存入您的余额"
            horizontalAlignment: Text.AlignHCenter
            font.family: "Helvetica"; font.pixelSize: 12; color: "black"
        }
        Rectangle {
            x: 20; y: note.y + 12 + 10; width: 230; height: 40; radius: 5
            color: view.red
            Text { anchors.centerIn: parent; text: "确定"; color: "white"; font.pixelSize: 16 }
            MouseArea { anchors.fill: parent; enabled: view.opened; onClicked: view.controller.confirm() }
        }

        // The envelope's upper half with the sender line, the coin and the close button.
        Item {
            id: header
            width: 270; height: 258.5
            y: view.opened ? -height + 113.5 : 0
            Behavior on y { NumberAnimation { duration: 500 } }
            Rectangle {
                width: 270; height: 258.5
                color: view.red
                Rectangle {
                    x: -65; y: 150; width: 400; height: 400; radius: 200
                    color: Qt.rgba(205 / 255, 40 / 255, 42 / 255, 1)
                    visible: false
                }
            }
            Text {
                objectName: "headerHint"
                y: 168; width: 270; height: 18
                text: view.controller.headerHint
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap; maximumLineCount: 2
                font.family: "Helvetica"; font.pixelSize: 17; color: "white"
            }
            Text {
                y: 60; width: 270
                text: "红包"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 40; font.bold: true
                color: Qt.rgba(1, 220 / 255, 130 / 255, 1)
            }
            Rectangle {
                x: (270 - 46.5) / 2; y: 258.5 - 71.5; width: 46.5; height: 46.5; radius: 23.25
                color: Qt.rgba(1, 200 / 255, 60 / 255, 1)
                opacity: view.opened ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 500 } }
                Text { anchors.centerIn: parent; text: "￥"; color: view.red; font.pixelSize: 22; font.bold: true }
            }
            Text {
                x: 270 - 40; width: 40; height: 40
                text: "✕"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 18; color: "white"
                MouseArea { anchors.fill: parent; onClicked: view.controller.dismiss() }
            }
        }

        // The lower half with the campaign's progress.
        Rectangle {
            id: footer
            width: 270; height: 125.5
            y: view.opened ? card.height : 258.5 - 55
            Behavior on y { NumberAnimation { duration: 500 } }
            color: Qt.rgba(200 / 255, 38 / 255, 40 / 255, 1)
            Text {
                objectName: "footerHint"
                y: 125.5 - 33; width: 270; height: 18
                text: view.controller.footerHint
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap; maximumLineCount: 2
                font.family: "Helvetica"; font.pixelSize: 12; color: view.orange
            }
        }

        Rectangle {
            id: openButton
            objectName: "openButton"
            x: (270 - 77.5) / 2; y: 258.5 - 43.25; width: 77.5; height: 78.5; radius: 39
            color: view.taken ? "#c9a96b" : Qt.rgba(1, 200 / 255, 60 / 255, 1)
            visible: !view.opened
            opacity: view.requesting ? 0 : 1
            Text {
                anchors.centerIn: parent
                text: view.controller.openTitle
                font.family: "Helvetica"; font.bold: true; font.pixelSize: 15
                color: view.taken ? "#eeeeee" : "white"
            }
            MouseArea {
                anchors.fill: parent
                enabled: view.controller.state === SystemEnvelope.Closed
                onClicked: view.controller.open_redPackage()
            }
        }
        Rectangle {
            objectName: "gifView"
            width: 76; height: 76; radius: 38
            x: openButton.x + (openButton.width - width) / 2
            y: openButton.y + (openButton.height - height) / 2
            color: Qt.rgba(1, 200 / 255, 60 / 255, 1)
            opacity: view.requesting ? 1 : 0
            Text {
                anchors.centerIn: parent
                text: "￥"
                font.pixelSize: 30; font.bold: true; color: view.red
                RotationAnimation on rotation {
                    from: 0; to: 360; duration: 800
                    loops: Animation.Infinite
                    running: view.requesting
                }
            }
        }
    }
}

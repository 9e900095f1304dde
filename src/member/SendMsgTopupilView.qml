pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The wake-up sentences (shown once they arrived) with the daily-limit text below them, and the
// send button. The service sends a handful of sentences: they are laid out all at once.
Rectangle {
    id: view
    required property SendMsgTopupilViewController controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    Flickable {
        id: sentences
        width: view.width
        height: view.height - send.height
        clip: true
        visible: view.controller.tableShown
        contentWidth: view.width
        contentHeight: rows.height + footer.height

        Column {
            id: rows
            width: view.width
            Repeater {
                model: view.controller.list
                delegate: MessageCell {
                    required property int index
                    width: view.width
                    onTapped: view.controller.didSelectRow(index)
                }
            }
        }
        Item {
            id: footer
            y: rows.height
            width: view.width
            height: 100
            Text {
                y: 60
                width: footer.width
                height: 20
                text: "每天(8:00-22:00)只能唤醒一次"
                textFormat: Text.PlainText
                font.family: "Helvetica"
                font.pixelSize: 14
                color: "gray"
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Rectangle {
        id: send
        y: view.height - 49
        width: view.width
        height: 49
        color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, tap.pressed ? 0.8 : 1)
        opacity: view.controller.sendEnabled ? 1 : 0.6
        Text {
            anchors.centerIn: parent
            text: "点击发送"
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 18
            color: "white"
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            enabled: view.controller.sendEnabled
            onClicked: view.controller.sendMsg()
        }
    }
}

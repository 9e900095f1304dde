import QtQuick
import Yarrowlet

// The recruiting page: the banner, the invite code, the QR code of the invite link and the
// share button, over a yellow-to-clear gradient.
Rectangle {
    id: view
    required property PupilViewController controller
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.rgba(251 / 255, 202 / 255, 33 / 255, 1) }
        GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
    }

    Flickable {
        id: page
        anchors.fill: parent
        contentWidth: view.width
        contentHeight: share.y + 45 + 20
        boundsBehavior: Flickable.DragAndOvershootBounds

        Image {
            id: banner
            x: (view.width - 320) / 2
            width: 320
            height: 106
            source: Ui.asset("person_haha")
            sourceSize.width: 640
            sourceSize.height: 212
        }
        Text {
            id: caption
            y: banner.y + banner.height + 15
            width: view.width
            height: 30
            text: "您的邀请码"
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 22
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Rectangle {
            id: code
            y: caption.y + caption.height + 10
            width: codeText.implicitWidth + 16
            height: 30
            x: (view.width - width) / 2
            radius: 5
            color: "white"
            Text {
                id: codeText
                anchors.centerIn: parent
                text: view.controller.inviteCode
                textFormat: Text.PlainText
                font.pixelSize: 22
                color: "orange"
            }
        }
        Rectangle {
            id: square
            x: (view.width - 220) / 2
            y: code.y + code.height + 15
            width: 220
            height: 220
            color: "white"
            ImageCanvas {
                x: 10
                y: 10
                width: 200
                height: 200
                image: view.controller.qrCode
                smooth: false
            }
        }
        Text {
            id: scanHint
            y: square.y + square.height + 10
            width: view.width
            height: 20
            text: "请使用微信扫一扫"
            textFormat: Text.PlainText
            font.pixelSize: 20
            horizontalAlignment: Text.AlignHCenter
        }
        Rectangle {
            id: share
            x: 20
            y: scanHint.y + scanHint.height + 25
            width: view.width - 40
            height: 45
            radius: 5
            color: Qt.rgba(1, 100 / 255, 10 / 255, tap.pressed ? 0.8 : 1)
            Text {
                anchors.centerIn: parent
                text: "分享到朋友圈或群，即可收徒"
                textFormat: Text.PlainText
                font.pixelSize: 17
                color: "white"
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: view.controller.submit()
            }
        }
    }
}

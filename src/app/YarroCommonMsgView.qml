import QtQuick
import QtQuick.Controls.Basic
import Yarrowlet

// A push message card over a dimmed window: icon, title, content image and action button, the
// close button under the card.
Item {
    id: view
    required property YarroCommonMsgViewController controller

    anchors.fill: parent

    // The overlay: touches on it do nothing.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.5 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: card
        objectName: "card"
        x: (view.width - width) / 2
        y: (view.height - height) / 2
        width: 250
        height: 310
        radius: 10
        clip: true
        color: "white"
        scale: view.controller.cardScale
        opacity: view.controller.shown ? 1 : 0
        Behavior on scale { NumberAnimation { duration: view.controller.animationMs } }
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }

        Image {
            id: icon
            objectName: "icon"
            x: (250 - 40) / 2
            y: 20
            width: 40
            height: 40
            visible: view.controller.showsIcon
            source: view.controller.iconUrl
            asynchronous: true
            sourceSize.width: 80
            sourceSize.height: 80
            fillMode: Image.PreserveAspectFit
        }
        Image {
            anchors.fill: icon
            visible: view.controller.showsIcon && icon.status !== Image.Ready
            readonly property string artwork: Ui.asset(view.controller.iconPlaceholder)
            source: artwork
            sourceSize.width: 80
            sourceSize.height: 80
        }
        BusyIndicator {
            anchors.centerIn: icon
            width: 16
            height: 16
            running: view.controller.showsIcon && icon.status === Image.Loading
            visible: running
        }
        Text {
            objectName: "title"
            x: 0
            y: icon.y + icon.height + 10
            width: 250
            height: 20
            text: view.controller.title
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 20
            color: "#333333"
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Rectangle {
            id: contentBox
            x: (250 - 190) / 2
            y: icon.y + icon.height + 10 + 20 + 10
            width: 190
            height: 140
            color: Qt.rgba(239 / 255, 239 / 255, 239 / 255, 1)
            Image {
                id: contentImage
                anchors.fill: parent
                source: view.controller.contentUrl
                asynchronous: true
                sourceSize.width: 380
                sourceSize.height: 280
                fillMode: Image.PreserveAspectCrop
                clip: true
            }
            BusyIndicator {
                anchors.centerIn: parent
                width: 16
                height: 16
                running: contentImage.status === Image.Loading
                visible: running
            }
        }
        Rectangle {
            objectName: "actionButton"
            x: 15
            y: 310 - 59
            width: 250 - 30
            height: 44
            radius: 5
            clip: true
            color: actionArea.pressed ? Qt.rgba(0.85, 0.35, 0, 1) : Qt.rgba(1, 102 / 255, 0, 1)
            Text {
                anchors.fill: parent
                text: view.controller.buttonTitle
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 17
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea {
                id: actionArea
                anchors.fill: parent
                onClicked: view.controller.buttonAction()
            }
        }
    }

    Image {
        objectName: "closeButton"
        x: (view.width - 30) / 2
        y: card.y + card.height + 34
        width: 30
        height: 30
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        source: Ui.asset("msg_close")
        sourceSize.width: 60
        sourceSize.height: 60
        MouseArea {
            anchors.fill: parent
            onClicked: view.controller.closeAction()
        }
    }
}

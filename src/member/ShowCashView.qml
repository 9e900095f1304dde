import QtQuick
import Yarrowlet

// "晒晒我的收入": the page as drawn by its controller (the picture that is shared), and the
// "我要炫一下" button under it.
Rectangle {
    id: view
    required property ShowCashViewController controller
    color: "white"

    Flickable {
        anchors.fill: parent
        contentHeight: view.controller.contentHeight
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        Image {
            width: view.width
            height: view.controller.contentHeight
            source: view.controller.pageImage
            smooth: false
        }
        Rectangle {
            x: view.controller.buttonFrame.x
            y: view.controller.buttonFrame.y
            width: view.controller.buttonFrame.width
            height: view.controller.buttonFrame.height
            radius: 5
            color: Qt.rgba(47 / 255, 170 / 255, 251 / 255, 1)
            Text {
                anchors.fill: parent
                text: "我要炫一下"
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 17
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            MouseArea { anchors.fill: parent; onClicked: view.controller.submit() }
        }
    }
}

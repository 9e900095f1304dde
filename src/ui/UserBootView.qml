import QtQuick
import Yarrowlet

// Coach marks over a dimmed window; a tap anywhere moves on to the next mark.
Item {
    id: view
    required property UserBootViewController controller
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: view.controller.shown ? 0.7 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: view.controller.changeIndex()
    }
    Image {
        objectName: "bootImage"
        x: view.controller.bootFrame.x
        y: view.controller.bootFrame.y
        width: view.controller.bootFrame.width
        height: view.controller.bootFrame.height
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        readonly property string artwork: Ui.asset(view.controller.bootImage)
        source: artwork
        sourceSize.width: width * 2
        sourceSize.height: height * 2
    }
}

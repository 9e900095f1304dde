import QtQuick
import Yarrowlet

// A plain page with one view on it at its frame (see DetachedViewHost).
Item {
    id: view
    required property DetachedViewHostController controller
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#f0f0f0"
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        MouseArea { anchors.fill: parent; onClicked: view.controller.dismiss() }
    }
    Loader {
        id: content
        x: view.controller.contentFrame.x
        y: view.controller.contentFrame.y
        width: view.controller.contentFrame.width
        height: view.controller.contentFrame.height
        opacity: view.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: view.controller.animationMs } }
        Component.onCompleted: content.setSource(view.controller.contentUrl, { "controller": view.controller.content })
    }
}

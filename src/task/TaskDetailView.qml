import QtQuick
import Yarrowlet
import "../ui"

// The task tab: the mission page, refreshed by a pull beyond its top (WebPage.qml shows the
// refresh header of the page's pull).
Item {
    id: view
    required property TaskDetailViewController controller

    WebPage {
        anchors.fill: parent
        controller: view.controller
    }
}

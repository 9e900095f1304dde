import QtQuick
import Yarrowlet
import "../ui"

// The newbie school: the school's web page, reloaded by a pull beyond its top (WebPage.qml shows
// the refresh header of the page's pull).
Item {
    id: view
    required property NGCViewController controller

    WebPage {
        anchors.fill: parent
        controller: view.controller
    }
}

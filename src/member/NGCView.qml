import QtQuick
import Yarrowlet
import "../ui"

// The newbie school: the school's web page, and a pull beyond its top that reloads it.
Item {
    id: view
    required property NGCViewController controller

    WebPage {
        anchors.fill: parent
        controller: view.controller
    }
}

import QtQuick
import Yarrowlet

// The boot screen: only the boot image of the screen size.
Rectangle {
    id: boot
    required property ViewController controller
    color: "white"
    AppArtwork {
        anchors.fill: parent
        name: boot.controller && boot.controller.bootImage ? boot.controller.bootImage : ""
    }
}

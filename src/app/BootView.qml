import QtQuick

// The boot screen: only the boot image of the screen size.
Rectangle {
    required property var controller
    color: "white"
    AppArtwork {
        anchors.fill: parent
        name: controller && controller.bootImage ? controller.bootImage : ""
    }
}

import QtQuick
import QtQuick.Window
import "../ui"

// The app in a window the size of the phone screen it was laid out for.
Window {
    id: window
    width: 375
    height: 667
    visible: true
    color: "white"
    title: "雅洛"

    AppContent {
        anchors.fill: parent
    }
}

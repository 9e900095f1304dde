import QtQuick
import QtQuick.Window

// The app's window, the size of the phone screen the app was laid out for.
Window {
    id: window
    width: 375
    height: 667
    visible: true
    color: "white"
    title: Application.displayName

    AppContent {
        anchors.fill: parent
    }
}

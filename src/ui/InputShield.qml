import QtQuick

// Keeps input from the screens underneath: presses and mouse-wheel turns that nothing above it
// took stop here. (A MouseArea lets a wheel turn through unless a handler accepts it.)
MouseArea {
    acceptedButtons: Qt.AllButtons
    onWheel: (wheel) => { wheel.accepted = true }
}

import QtQuick
import Yarrowlet

// The text toast: plain text on a dark rounded box, below the window centre by its offset.
// It never takes a touch.
Item {
    id: toast
    property Overlays overlays: null
    enabled: false

    // Made when the first toast shows: it fades in from there, as every later toast does.
    property bool completed: false
    Component.onCompleted: toast.completed = true

    Rectangle {
        id: box
        readonly property bool shown: toast.completed && toast.overlays !== null && toast.overlays.toastVisible
        x: (toast.width - width) / 2
        y: toast.height / 2 + (toast.overlays ? toast.overlays.toastYOffset : 0) - height / 2
        width: Math.min(label.implicitWidth, toast.width - 60) + 20
        height: label.implicitHeight + 20
        radius: 5
        color: Qt.rgba(0, 0, 0, 0.8)
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }

        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width - 60)
            text: toast.overlays ? toast.overlays.toastText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: "white"
            font.pixelSize: 16
        }
    }
}

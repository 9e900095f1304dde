import QtQuick
import QtQuick.Controls
import Yarrowlet

// The status HUD in the middle of the window: a spinner or a success / error / information
// mark, with its text. Touches pass through it.
Item {
    id: hudView
    property StatusHud hud: null
    enabled: false

    // Made when the HUD first shows: it fades in from there, as every later showing does.
    property bool completed: false
    Component.onCompleted: hudView.completed = true
    readonly property bool shown: completed && hud !== null && hud.visible
    readonly property int kind: hud ? hud.kind : StatusHud.Spinner

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(100, Math.min(label.implicitWidth, hudView.width - 100) + 32)
        height: content.implicitHeight + 32
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.8)
        opacity: hudView.shown ? 1 : 0
        // A mark fades out; the spinner goes the moment it is dismissed.
        visible: hudView.shown || (opacity > 0 && hudView.kind !== StatusHud.Spinner)
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Column {
            id: content
            anchors.centerIn: parent
            spacing: 10

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40
                height: 40
                visible: hudView.kind === StatusHud.Spinner
                running: visible && hudView.shown
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: hudView.kind !== StatusHud.Spinner
                sourceSize.width: 36
                sourceSize.height: 36
                source: hudView.kind === StatusHud.Success ? Ui.asset("hud_success")
                      : hudView.kind === StatusHud.Error ? Ui.asset("hud_error")
                      : Ui.asset("hud_info")
            }
            Text {
                id: label
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, hudView.width - 100)
                visible: text !== ""
                text: hudView.hud ? hudView.hud.text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: "white"
                font.pixelSize: 15
            }
        }
    }
}

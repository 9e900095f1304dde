import QtQuick
import Yarrowlet

// The contacts upload's animation: a dim layer below the navigation bar with a turning round
// badge and the hint under it. It takes every touch while it is shown; the layer and the badge
// fade in and out with the controller's `shown`.
Item {
    id: hud
    required property IdentifyPupilHUD controller
    anchors.fill: parent

    Rectangle {
        objectName: "identifyOverlay"
        y: 64
        width: hud.width
        height: hud.height - 64
        color: "black"
        opacity: hud.controller.shown ? 0.5 : 0
        Behavior on opacity { NumberAnimation { duration: hud.controller.animationMs } }
        MouseArea { anchors.fill: parent }
    }

    Item {
        objectName: "identifyContent"
        anchors.fill: parent
        opacity: hud.controller.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: hud.controller.animationMs } }

        Rectangle {
            id: badge
            width: 92
            height: 92
            radius: 46
            x: (hud.width - 92) / 2
            y: 64 + (hud.height - 64 - 92) / 2
            color: "white"
            Image {
                anchors.centerIn: parent
                width: 56
                height: 56
                source: Ui.asset("identify_pupil")
                sourceSize.width: 112
                sourceSize.height: 112
                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1200
                    loops: Animation.Infinite
                    running: true
                }
            }
        }

        Text {
            y: badge.y + badge.height + 10
            width: hud.width
            height: 20
            text: hud.controller.hint
            textFormat: Text.PlainText
            font.family: "Helvetica"
            font.pixelSize: 13
            color: "white"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

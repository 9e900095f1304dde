import QtQuick
import Yarrowlet

// What both sign-in cards share: the dimming layer (a tap on it does nothing), the white card
// centred on the window, scaling in from 0.5, and the close button ("msg_close") 34 pt below the card.
Item {
    id: frame
    required property SigninCard card
    property real cardHeight: 310
    property bool clipCard: true
    default property alias content: surface.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: frame.card.shown ? 0.5 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: surface
        objectName: "surface"
        width: 250
        height: frame.cardHeight
        x: (frame.width - width) / 2
        y: (frame.height - height) / 2
        radius: 10
        color: "white"
        clip: frame.clipCard
        scale: frame.card.shown ? 1 : 0.5
        opacity: frame.card.shown ? 1 : 0
        Behavior on scale { NumberAnimation { duration: 200 } }
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    Image {
        objectName: "closeButton"
        x: (frame.width - 30) / 2
        y: surface.y + surface.height + 34
        width: 30; height: 30
        source: Ui.asset("msg_close")
        sourceSize.width: 60; sourceSize.height: 60
        opacity: frame.card.shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        MouseArea { anchors.fill: parent; onClicked: frame.card.close() }
    }
}

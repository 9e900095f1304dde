import QtQuick

// The sign-in screens' own small artwork, drawn by name: "login_logo", the field icons
// ("login_phone", "login_password", "register_phone_code", "register_invite"), the tick box
// ("check_box", "check_box_selected") and the card's close mark ("msg_close").
Item {
    id: art
    property string name: ""
    readonly property color blue: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
    readonly property color red: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    readonly property color grey: Qt.rgba(153 / 255, 153 / 255, 153 / 255, 1)

    // The app's mark on the login screen.
    Rectangle {
        visible: art.name === "login_logo"
        anchors.fill: parent
        radius: width * 0.22
        color: art.red
        Text {
            anchors.centerIn: parent
            text: "雅"
            color: "white"
            font.pixelSize: parent.height * 0.58
            font.bold: true
        }
    }

    // Field icons: a small glyph in a 30 x 30 square.
    Text {
        visible: text !== ""
        anchors.centerIn: parent
        color: art.grey
        font.pixelSize: 17
        text: ({ "login_phone": "☏", "register_phone_code": "✉",
                 "register_invite": "☺" })[art.name] || ""
    }

    // The password field's lock: a shackle over a body.
    Item {
        visible: art.name === "login_password"
        anchors.centerIn: parent
        width: 14
        height: 16
        Rectangle {
            x: 3; y: 0; width: 8; height: 10
            radius: 4
            color: "transparent"
            border.width: 1.5
            border.color: art.grey
        }
        Rectangle {
            x: 0; y: 6; width: 14; height: 10
            radius: 2
            color: art.grey
        }
    }

    // The agreement tick box.
    Rectangle {
        visible: art.name === "check_box" || art.name === "check_box_selected"
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 3
        border.width: 1
        border.color: art.name === "check_box_selected" ? art.blue : art.grey
        color: art.name === "check_box_selected" ? art.blue : "white"
        Text {
            anchors.centerIn: parent
            visible: art.name === "check_box_selected"
            text: "✓"
            color: "white"
            font.pixelSize: 12
            font.bold: true
        }
    }

    // The card's close mark: a white ring with a cross.
    Rectangle {
        visible: art.name === "msg_close"
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: "white"
        border.width: 2
        Text {
            anchors.centerIn: parent
            text: "✕"
            color: "white"
            font.pixelSize: parent.height * 0.5
        }
    }
}

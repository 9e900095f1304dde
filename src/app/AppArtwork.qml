pragma ComponentBehavior: Bound

import QtQuick

// The app's own artwork, drawn here by name: the boot images ("boot_*"), the welcome guide
// pages ("5_index_N.jpg" / "4_index_N.jpg"), the tab icons ("tab_*_normal" / "tab_*_selected")
// and the bar logo ("nav_logo"). An unknown or empty name draws nothing.
Item {
    id: art
    property string name: ""

    readonly property color themeRed: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    readonly property bool isBoot: name.indexOf("boot_") === 0
    readonly property bool isGuide: /^[45]_index_\d+\.jpg$/.test(name)
    readonly property int guidePage: isGuide ? parseInt(name.split("_")[2]) : 0
    readonly property bool isTab: name.indexOf("tab_") === 0
    readonly property bool tabSelected: name.indexOf("_selected") > 0
    readonly property var tabGlyphs: ({ "money": "赚", "image": "图", "task": "任", "profile": "我" })
    readonly property var guideTexts: ["阅读好文", "分享给好友", "收益看得见", "马上开始"]

    // Boot screen: the theme red with the app's name.
    Rectangle {
        anchors.fill: parent
        visible: art.isBoot
        color: art.themeRed
        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.08
            spacing: 16
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 88; height: 88; radius: 22
                color: "white"
                Text {
                    anchors.centerIn: parent
                    text: "雅"
                    color: art.themeRed
                    font.pixelSize: 52
                    font.bold: true
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "雅洛"
                color: "white"
                font.pixelSize: 30
                font.bold: true
            }
        }
    }

    // Welcome guide pages.
    Rectangle {
        anchors.fill: parent
        visible: art.isGuide
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(art.themeRed, 1.0 + 0.08 * art.guidePage) }
            GradientStop { position: 1; color: "#ffffff" }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.3
            text: art.guidePage > 0 ? art.guideTexts[(art.guidePage - 1) % art.guideTexts.length] : ""
            color: "white"
            font.pixelSize: 32
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            spacing: 8
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    width: 8; height: 8; radius: 4
                    color: index + 1 === art.guidePage ? art.themeRed : "#cccccc"
                }
            }
        }
    }

    // Tab icons: a rounded square with the tab's character.
    Rectangle {
        anchors.centerIn: parent
        visible: art.isTab
        width: Math.min(art.width, art.height); height: width
        radius: width / 4
        color: "transparent"
        border.width: 1.5
        border.color: art.tabSelected ? art.themeRed : Qt.rgba(133 / 255, 133 / 255, 133 / 255, 1)
        Text {
            anchors.centerIn: parent
            text: {
                var parts = art.name.split("_");
                return parts.length > 1 ? (art.tabGlyphs[parts[1]] || "") : "";
            }
            color: parent.border.color
            font.pixelSize: parent.width * 0.55
        }
    }

    // The bar logo.
    Text {
        anchors.centerIn: parent
        visible: art.name === "nav_logo"
        text: "雅洛"
        color: "white"
        font.pixelSize: 18
        font.bold: true
    }
}

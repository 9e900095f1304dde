pragma ComponentBehavior: Bound

import QtQuick

// One welcome-guide page ("5_index_N.jpg" / "4_index_N.jpg"): a gradient from the theme red,
// the page's line and the page dots. Any other name draws nothing.
Rectangle {
    id: page
    property string name: ""

    readonly property color themeRed: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    readonly property bool isGuide: /^[45]_index_\d+\.jpg$/.test(name)
    readonly property int guidePage: isGuide ? parseInt(name.split("_")[2]) : 0
    readonly property var guideTexts: ["阅读好文", "分享给好友", "收益看得见", "马上开始"]

    visible: page.isGuide
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(page.themeRed, 1.0 + 0.08 * page.guidePage) }
        GradientStop { position: 1; color: "#ffffff" }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3
        text: page.guidePage > 0 ? page.guideTexts[(page.guidePage - 1) % page.guideTexts.length] : ""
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
                color: index + 1 === page.guidePage ? page.themeRed : "#cccccc"
            }
        }
    }
}

import QtQuick

// A tab icon ("tab_<tab>_normal" / "tab_<tab>_selected"): a rounded square with the tab's
// character, red when selected. Any other name draws nothing.
Item {
    id: icon
    property string name: ""

    readonly property bool tabSelected: name.indexOf("_selected") > 0
    readonly property var tabGlyphs: ({ "money": "赚", "image": "图", "task": "任", "profile": "我" })

    visible: name.indexOf("tab_") === 0
    Rectangle {
        anchors.centerIn: parent
        width: Math.min(icon.width, icon.height); height: width
        radius: width / 4
        color: "transparent"
        border.width: 1.5
        border.color: icon.tabSelected ? Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
                                       : Qt.rgba(133 / 255, 133 / 255, 133 / 255, 1)
        Text {
            anchors.centerIn: parent
            text: {
                var parts = icon.name.split("_");
                return parts.length > 1 ? (icon.tabGlyphs[parts[1]] || "") : "";
            }
            color: parent.border.color
            font.pixelSize: parent.width * 0.55
        }
    }
}

import QtQuick

// The app's own artwork, drawn here by name: the boot images ("boot_*"), the welcome guide
// pages ("5_index_N.jpg" / "4_index_N.jpg"), the tab icons ("tab_*_normal" / "tab_*_selected")
// and the bar logo ("nav_logo"). An unknown or empty name draws nothing. Each kind's drawing is
// a file of its own, made only for a name of that kind; a place that only ever shows one kind
// (the tab bar, the guide's pages) uses that drawing directly.
Item {
    id: art
    property string name: ""

    readonly property string drawing: name.indexOf("boot_") === 0 ? "AppArtBoot.qml"
        : /^[45]_index_\d+\.jpg$/.test(name) ? "AppArtGuidePage.qml"
        : name.indexOf("tab_") === 0 ? "AppArtTabIcon.qml"
        : name === "nav_logo" ? "AppArtLogo.qml" : ""

    Loader {
        id: loader
        anchors.fill: parent
        source: art.drawing
    }
    // The guide page and tab icon draw from the name itself.
    Binding {
        target: loader.item
        property: "name"
        value: art.name
        when: art.drawing === "AppArtGuidePage.qml" || art.drawing === "AppArtTabIcon.qml"
    }
}

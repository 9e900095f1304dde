import QtQuick

// A view made the first time it has something to show, then kept: until then the start-up
// neither loads its type nor creates its items, fonts and images. `viewFile` is the view's file
// (`Qt.resolvedUrl("X.qml")` where it is named: a plain name would be taken as this folder's),
// `viewProperties` its initial properties.
Loader {
    id: lazy
    property bool wanted: false
    property url viewFile
    property var viewProperties: ({})

    function make() {
        if (lazy.wanted && lazy.status === Loader.Null)
            lazy.setSource(lazy.viewFile, lazy.viewProperties)
    }
    onWantedChanged: make()
    Component.onCompleted: make()
}

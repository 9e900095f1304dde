import QtQuick

// Shows one controller object: a navigation stack (it has a `stack`), or a screen or shell
// with a QML view of its own (it has a `viewUrl`).
Item {
    id: host
    property QtObject target: null

    Component {
        id: stackComponent
        NavigationStack {
            navigation: host.target
        }
    }

    Component {
        id: screenComponent
        ScreenHost {
            controller: host.target
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: host.target === null ? null
                       : host.target.stack !== undefined ? stackComponent
                       : host.target.viewUrl !== undefined ? screenComponent
                       : null
    }
}

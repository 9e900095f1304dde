import QtQuick
import Yarrowlet

// Shows one controller object: a navigation stack, or a screen or shell with a QML view of its
// own.
Item {
    id: host
    property QtObject target: null

    readonly property BaseNavigationController navigation: host.target as BaseNavigationController
    readonly property BaseViewController screen: host.target as BaseViewController

    Component {
        id: stackComponent
        NavigationStack {
            navigation: host.navigation /* Qt 6.4: a Loader cannot create a bound component */ // qmllint disable unqualified
        }
    }

    Component {
        id: screenComponent
        ScreenHost {
            controller: host.screen /* Qt 6.4: a Loader cannot create a bound component */ // qmllint disable unqualified
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: host.navigation !== null ? stackComponent
                       : host.screen !== null ? screenComponent
                       : null
    }
}

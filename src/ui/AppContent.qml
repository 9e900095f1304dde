import QtQuick
import Yarrowlet

// Everything the window shows: the root screen, the presented stack above it, then the
// overlays (pop-ups, alerts and action sheets, the status HUD, the toast).
Item {
    id: content

    onHeightChanged: if (height > 0) Overlays.screenHeight = height

    ControllerHost {
        anchors.fill: parent
        target: WindowPresenter.rootViewController
    }

    Item {
        id: presentedLayer
        anchors.fill: parent
        readonly property BaseNavigationController navigation: WindowPresenter.presentedNavigation

        // While a stack is presented, input goes to it alone: what its screens leave unhandled
        // (a wheel turn over the login form, a tap on its background) never reaches the root
        // screen underneath.
        InputShield {
            x: presentedLoader.x
            y: presentedLoader.y
            width: presentedLoader.width
            height: presentedLoader.height
            enabled: presentedLayer.navigation !== null
        }

        Loader {
            id: presentedLoader
            width: parent.width
            height: parent.height
            active: presentedLayer.navigation !== null
            y: 0
            sourceComponent: NavigationStack {
                navigation: presentedLayer.navigation /* Qt 6.4: a Loader cannot create a bound component */ // qmllint disable unqualified
            }
            onLoaded: slideIn.restart()
            NumberAnimation {
                id: slideIn
                target: presentedLoader
                property: "y"
                from: presentedLoader.height
                to: 0
                duration: 250
                easing.type: Easing.OutCubic
            }
        }
    }

    PopupLayer {
        anchors.fill: parent
        popups: Overlays.popups
    }

    // The alert, the status HUD and the toast are each made the first time they show.
    LazyView {
        anchors.fill: parent
        wanted: Overlays.alertVisible
        viewFile: Qt.resolvedUrl("AlertView.qml")
        viewProperties: ({ "overlays": Overlays })
    }

    LazyView {
        anchors.fill: parent
        wanted: StatusHud.visible
        viewFile: Qt.resolvedUrl("StatusHudView.qml")
        viewProperties: ({ "hud": StatusHud })
    }

    LazyView {
        anchors.fill: parent
        wanted: Overlays.toastVisible
        viewFile: Qt.resolvedUrl("ToastView.qml")
        viewProperties: ({ "overlays": Overlays })
    }
}

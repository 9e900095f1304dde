import QtQuick
import Yarrowlet

// Everything the window shows: the root screen, the presented stack above it, then the
// overlays (pop-ups, alerts and action sheets, the status HUD, the toast).
Item {
    id: content

    readonly property QtObject presenter: Ui.presenter
    readonly property QtObject overlays: Ui.overlays

    onHeightChanged: if (height > 0) overlays.screenHeight = height

    ControllerHost {
        anchors.fill: parent
        target: content.presenter.rootViewController
    }

    Item {
        id: presentedLayer
        anchors.fill: parent
        readonly property QtObject navigation: content.presenter.presentedNavigation

        Loader {
            id: presentedLoader
            width: parent.width
            height: parent.height
            active: presentedLayer.navigation !== null
            y: 0
            sourceComponent: NavigationStack {
                navigation: presentedLayer.navigation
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
        popups: content.overlays.popups
    }

    AlertView {
        anchors.fill: parent
        overlays: content.overlays
    }

    StatusHudView {
        anchors.fill: parent
        hud: Ui.statusHud
    }

    ToastView {
        anchors.fill: parent
        overlays: content.overlays
    }
}

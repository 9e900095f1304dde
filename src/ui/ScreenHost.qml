import QtQuick
import Yarrowlet

// One screen: its view (the controller's viewUrl, given the controller), the screen's own
// waiting HUD, and tap-to-dismiss-keyboard while a text field is being edited.
Item {
    id: screen
    required property BaseViewController controller

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    // The view follows the controller: a new controller gets a new view, and the view goes
    // away before a controller that is being destroyed can leave it bound to nothing.
    Loader {
        id: view
        anchors.fill: parent
    }

    // The controller whose view the loader holds. A host made with its controller hears of it
    // twice (the property set, then its completion): the second call keeps the view made.
    property BaseViewController viewOf: null

    function reloadView() {
        if (view.item !== null && screen.viewOf === screen.controller)
            return
        view.source = ""
        screen.viewOf = null
        if (screen.controller && String(screen.controller.viewUrl) !== "") {
            view.setSource(screen.controller.viewUrl, { "controller": screen.controller })
            screen.viewOf = screen.controller
        }
    }

    onControllerChanged: reloadView()
    Component.onCompleted: reloadView()

    Connections {
        target: screen.controller
        ignoreUnknownSignals: true
        function onDestroyed() { view.source = "" }
    }

    // While a text field has the focus, a tap anywhere ends editing.
    TapHandler {
        enabled: screen.controller !== null
                 && screen.Window.activeFocusItem !== null
                 && screen.Window.activeFocusItem.hasOwnProperty("cursorPosition")
        onTapped: screen.controller.tapAnywhereToDismissKeyboard()
    }

    Connections {
        target: screen.controller
        ignoreUnknownSignals: true
        function onDismissKeyboard() {
            Ui.hideKeyboard()
            screen.forceActiveFocus()
        }
    }

    // The screen's waiting HUD: the "refresh" image on light grey, 56 x 56.
    Rectangle {
        id: viewHud
        anchors.centerIn: parent
        width: 76
        height: 76
        radius: 8
        color: "#d3d3d3"
        visible: screen.controller !== null && screen.controller.hudShown === true
        Image {
            anchors.centerIn: parent
            width: 56
            height: 56
            source: viewHud.visible ? Ui.asset("refresh") : ""
            sourceSize.width: 56
            sourceSize.height: 56
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: viewHud.visible
            }
        }
    }
}

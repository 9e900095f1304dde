import QtQuick

// Pop-up views "added over the window", bottom first. Each pop-up controller names its view
// (viewUrl); the view gets the controller.
Item {
    id: layer
    property var popups: []

    Repeater {
        model: layer.popups
        delegate: Loader {
            required property QtObject modelData
            width: layer.width
            height: layer.height
            Component.onCompleted: setSource(modelData.viewUrl, { "controller": modelData })
        }
    }
}

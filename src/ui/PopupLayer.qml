import QtQuick

// Pop-up views "added over the window", bottom first. Each pop-up controller names its view
// (viewUrl); the view gets the controller and the whole window's size.
// (The id is not "layer": inside an Item that name is the item's own `layer` group, which
// has no size, and would leave every pop-up zero-sized.)
Item {
    id: popupLayer
    property var popups: []

    Repeater {
        model: popupLayer.popups
        delegate: Loader {
            required property QtObject modelData
            width: popupLayer.width
            height: popupLayer.height
            Component.onCompleted: setSource(modelData.viewUrl, { "controller": modelData })
        }
    }
}

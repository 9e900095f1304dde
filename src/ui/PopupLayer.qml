pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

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
            id: popupView
            required property QtObject modelData
            width: popupLayer.width
            height: popupLayer.height
            Component.onCompleted: popupView.setSource(Ui.viewUrlOf(popupView.modelData),
                                                 { "controller": popupView.modelData })
        }
    }
}

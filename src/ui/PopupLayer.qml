pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// Pop-up views "added over the window", bottom first. Each pop-up controller names its view
// (viewUrl); the view gets the controller and the whole window's size.
// (The id is not "layer": inside an Item that name is the item's own `layer` group, which
// has no size, and would leave every pop-up zero-sized.)
//
// The one rule for every pop-up that takes input (cards, panels, the guide, choosers): a
// mouse-wheel turn that its view leaves unhandled stops at the pop-up and never scrolls the
// screen beneath it. Presses stay the view's own business: a card's shade closes it, and a
// view that lets touches pass (the reward coin, `enabled: false`) lets the wheel pass too.
Item {
    id: popupLayer
    property var popups: []

    Repeater {
        model: popupLayer.popups
        delegate: Item {
            id: popupSlot
            required property QtObject modelData
            width: popupLayer.width
            height: popupLayer.height

            InputShield {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                enabled: popupView.item !== null && (popupView.item as Item).enabled
            }
            Loader {
                id: popupView
                anchors.fill: parent
                Component.onCompleted: popupView.setSource(Ui.viewUrlOf(popupSlot.modelData),
                                                     { "controller": popupSlot.modelData })
            }
        }
    }
}

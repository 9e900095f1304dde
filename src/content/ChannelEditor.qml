import QtQuick
import Yarrowlet
import "../ui"

// The home view's channel editor: the grid and its header bar, each hidden above the view
// (and not drawn at all) until the editor slides them in.
Item {
    id: editor
    required property HomeViewController controller

    // Drawn inside the home view but an overlay all the same: a wheel turn or a press the
    // grid or bar leaves never reaches the feed underneath.
    InputShield {
        visible: gridView.visible
        width: gridView.width
        height: gridView.y + gridView.height
    }

    ChannelGridView {
        id: gridView
        grid: editor.controller.detailsList
        visible: y + height > 0
        x: 0
        y: grid.top
        width: grid.gridWidth
        height: grid.gridHeight
    }

    ChannelBarView {
        bar: editor.controller.deleteBar
        visible: y + height > 0
        x: 0
        y: bar.top
        width: bar.barWidth
        height: bar.barHeight
    }
}

import QtQuick
import Yarrowlet

// A balance tile: the label (with a hint icon for the pupil count) over the figure in orange.
Rectangle {
    id: tile
    required property MoneyCellController controller
    anchors.fill: parent
    color: tile.controller.selectedBg ? Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1) : "white"

    Text {
        x: tile.controller.desFrame.x; y: tile.controller.desFrame.y
        width: tile.controller.desFrame.width; height: tile.controller.desFrame.height
        text: tile.controller.desText; textFormat: Text.PlainText
        font.pixelSize: 15; color: "grey"
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
    }
    Image {
        x: tile.controller.iconFrame.x; y: tile.controller.iconFrame.y
        width: tile.controller.iconFrame.width; height: tile.controller.iconFrame.height
        visible: tile.controller.iconShown
        source: Ui.asset("laba_tishi")
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        fillMode: Image.PreserveAspectFit
    }
    Text {
        x: tile.controller.numFrame.x; y: tile.controller.numFrame.y
        width: tile.controller.numFrame.width; height: tile.controller.numFrame.height
        text: tile.controller.numText; textFormat: Text.PlainText
        font.family: "DIN Alternate"; font.pixelSize: 25; color: Qt.rgba(1, 102 / 255, 0, 1)
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
    }
}

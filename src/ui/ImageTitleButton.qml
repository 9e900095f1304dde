import QtQuick
import Yarrowlet

// A button with its image over the top 70 % and its title under it.
Item {
    id: button
    required property CustomButtonController controller
    anchors.fill: parent

    Image {
        x: button.controller.imageRect.x; y: button.controller.imageRect.y
        width: button.controller.imageRect.width; height: button.controller.imageRect.height
        source: Ui.asset(button.controller.image)
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        fillMode: Image.PreserveAspectFit
        opacity: touch.pressed ? 0.5 : 1
    }
    Text {
        x: button.controller.titleRect.x; y: button.controller.titleRect.y
        width: button.controller.titleRect.width; height: button.controller.titleRect.height
        text: button.controller.title; textFormat: Text.PlainText
        font.pixelSize: 13; color: touch.pressed ? "lightgrey" : "#333333"
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: button.controller.clicked()
    }
}

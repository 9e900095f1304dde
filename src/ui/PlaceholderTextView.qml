import QtQuick
import Yarrowlet

// A text view showing its placeholder in the placeholder colour while it is empty and not being
// edited.
Rectangle {
    id: view
    required property EMTextViewController controller
    anchors.fill: parent
    color: "white"
    border.width: Hairline.width
    border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

    TextEdit {
        id: edit
        anchors.fill: parent
        anchors.margins: 8
        text: view.controller.shownText
        color: view.controller.shownColor
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font.pixelSize: 15
        onActiveFocusChanged: {
            if (edit.activeFocus)
                view.controller.startEditing()
            else
                view.controller.finishEditing()
        }
        onTextChanged: {
            if (edit.activeFocus && edit.text !== view.controller.shownText)
                view.controller.typed(edit.text)
        }
    }
}

import QtQuick
import QtQuick.Controls
import Yarrowlet

// A one-field editor: a white box with the text field; "确定" is the bar's right item.
Rectangle {
    id: view
    required property ProfileTextEditor controller
    color: view.controller.background

    Rectangle {
        id: box
        y: view.controller.boxTop
        width: view.width
        height: 50
        color: "white"
        border.width: Hairline.width
        border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)

        TextField {
            id: field
            x: 10; y: 10
            width: box.width - 20 - 30
            height: 30
            background: null
            font.pixelSize: 16
            placeholderText: view.controller.placeholder
            text: view.controller.startText
            focus: true
            onTextEdited: {
                const capped = view.controller.capped(field.text)
                if (capped !== field.text)
                    field.text = capped
                view.controller.setText(field.text)
            }
            onAccepted: view.controller.confirm(field.text)
        }
        Text {
            visible: field.text !== ""
            x: box.width - 35; y: 10
            width: 30; height: 30
            text: "⊗"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#b0b0b0"
            font.pixelSize: 18
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    field.text = ""
                    view.controller.setText("")
                }
            }
        }
    }
}

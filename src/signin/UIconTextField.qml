import QtQuick
import QtQuick.Controls
import Yarrowlet

// A text field of the sign-in forms: the 30 x 30 icon on the left (always shown) and a clear
// button (always available while there is text). `field` is the controller's UIconTextField.
Item {
    id: root
    property UIconTextFieldController field: null
    property int fontSize: 15
    signal returnPressed()
    signal editingBegan()

    SignInArt {
        x: 0
        y: 0
        width: 30
        height: 30
        name: root.field ? root.field.icon : ""
    }

    TextField {
        id: input
        x: 30
        width: root.width - 30 - clearButton.width
        height: root.height
        padding: 0
        leftPadding: 4
        background: null
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: root.fontSize
        placeholderText: root.field ? root.field.placeholder : ""
        echoMode: root.field && root.field.secure ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.field && root.field.phonePad ? Qt.ImhDialableCharactersOnly : Qt.ImhNone
        EnterKey.type: root.field && root.field.returnKey === "next" ? Qt.EnterKeyNext : Qt.EnterKeyDone
        text: root.field && root.field.text ? root.field.text : ""
        onTextEdited: if (root.field) root.field.text = text
        onAccepted: root.returnPressed()
        onActiveFocusChanged: {
            if (!root.field)
                return
            root.field.setEditing(activeFocus)
            if (activeFocus)
                root.editingBegan()
        }
    }

    Item {
        id: clearButton
        anchors.right: parent.right
        width: input.text.length > 0 ? 24 : 0
        height: root.height
        Text {
            anchors.centerIn: parent
            visible: clearButton.width > 0
            text: "⊗"
            color: "#b4b4b4"
            font.pixelSize: 16
        }
        MouseArea {
            anchors.fill: parent
            enabled: clearButton.width > 0
            onClicked: if (root.field) root.field.text = ""
        }
    }

    Connections {
        target: root.field
        function onFocusRequested(focus) {
            if (focus)
                input.forceActiveFocus()
            else
                input.focus = false
        }
    }
}

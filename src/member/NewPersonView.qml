pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Yarrowlet

// The new-contact editor: last name, first name and mobile number in a white panel; "完成" is
// the bar's right item, the close item cancels.
Rectangle {
    id: view
    required property NewPersonViewController controller
    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)

    Column {
        y: 20
        width: view.width

        Repeater {
            model: [
                { label: "姓氏", key: "lastName", placeholder: "姓氏" },
                { label: "名字", key: "firstName", placeholder: "名字" },
                { label: "手机", key: "phone", placeholder: "手机号码" }
            ]
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                width: view.width; height: 50
                color: "white"

                Text {
                    x: 15; width: 60; height: row.height
                    text: row.modelData.label
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 15
                    color: "#333333"
                }
                TextField {
                    id: field
                    objectName: "field_" + row.modelData.key
                    x: 80; y: 10; width: row.width - 95; height: 30
                    background: null
                    font.pixelSize: 15
                    placeholderText: row.modelData.placeholder
                    inputMethodHints: row.modelData.key === "phone" ? Qt.ImhDialableCharactersOnly : Qt.ImhNone
                    text: row.modelData.key === "lastName" ? view.controller.lastName
                          : row.modelData.key === "firstName" ? view.controller.firstName
                          : view.controller.phone
                    onTextEdited: {
                        if (row.modelData.key === "lastName")
                            view.controller.lastName = field.text
                        else if (row.modelData.key === "firstName")
                            view.controller.firstName = field.text
                        else
                            view.controller.phone = field.text
                    }
                    onAccepted: view.controller.save()
                }
                Rectangle {
                    visible: row.index < 2
                    x: 15; y: row.height - 1; width: row.width - 15; height: 1
                    color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
                }
            }
        }
    }
}

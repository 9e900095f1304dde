pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The profile form: grouped rows (avatar, identity, member id, phone, name, sex, age; education,
// industry, income, interests), the "保存" button below, and the open bottom sheet over it.
Rectangle {
    id: view
    required property UserPrivacyViewController controller
    color: Qt.rgba(239 / 255, 239 / 255, 244 / 255, 1)

    readonly property string headIcon: Ui.asset("Head-icon")
    readonly property string authedBadge: Ui.asset("user_authed")

    Flickable {
        id: table
        width: view.width
        height: view.height - 50
        contentHeight: form.height
        clip: true

        Column {
            id: form
            width: view.width

            Repeater {
                model: view.controller.sections

                Column {
                    id: section
                    required property var modelData
                    required property int index
                    width: form.width

                    Repeater {
                        model: section.modelData

                        Rectangle {
                            id: cell
                            required property var modelData
                            required property int index
                            width: section.width
                            height: cell.modelData.height
                            color: tap.pressed ? Qt.rgba(217 / 255, 217 / 255, 217 / 255, 1) : "white"

                            Text {
                                x: 15
                                anchors.verticalCenter: parent.verticalCenter
                                text: cell.modelData.label
                                textFormat: Text.PlainText
                                font.pixelSize: 17
                                color: "black"
                            }
                            Text {
                                visible: cell.modelData.kind === "text"
                                anchors.right: parent.right
                                anchors.rightMargin: cell.modelData.disclosure ? 35 : 15
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, cell.width - 120)
                                elide: Text.ElideRight
                                text: cell.modelData.value
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                                color: cell.modelData.valueColor
                            }
                            Image {
                                visible: cell.modelData.badge
                                x: cell.width - 80 - 15 - 12
                                y: 17.5
                                width: 15; height: 15
                                sourceSize.width: 30; sourceSize.height: 30
                                source: view.authedBadge
                            }
                            // The avatar picture: the address, over the picked photo or the default.
                            Item {
                                visible: cell.modelData.kind === "avatar"
                                x: cell.width - 100; y: 15
                                width: 60; height: 60
                                Image {
                                    anchors.fill: parent
                                    visible: avatar.status !== Image.Ready
                                    source: view.controller.placeholderUrl !== "" ? view.controller.placeholderUrl
                                                                                 : view.headIcon
                                    sourceSize.width: 120; sourceSize.height: 120
                                    fillMode: Image.PreserveAspectCrop
                                }
                                Image {
                                    id: avatar
                                    anchors.fill: parent
                                    source: view.controller.avatarUrl
                                    asynchronous: true
                                    sourceSize.width: 120; sourceSize.height: 120
                                    fillMode: Image.PreserveAspectCrop
                                }
                                Rectangle { // rounds the corners over the picture
                                    anchors.centerIn: parent
                                    width: 60 + 26; height: 60 + 26
                                    radius: 43
                                    color: "transparent"
                                    border.width: 13
                                    border.color: cell.color
                                }
                            }
                            Rectangle {
                                visible: cell.modelData.kind === "industry" && view.controller.industryTag !== ""
                                width: view.controller.industryTagWidth
                                x: cell.width - 38 - width; y: 10
                                height: 30
                                radius: 3
                                border.width: Hairline.width
                                border.color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1)
                                Text {
                                    anchors.fill: parent
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    text: view.controller.industryTag
                                    textFormat: Text.PlainText
                                    font.family: "Helvetica"
                                    font.pixelSize: 15
                                    color: "#555555"
                                }
                            }
                            // The chosen interests, where the controller's layout puts them in a
                            // container as wide as the cell less 100, right-aligned 35 from the edge.
                            Item {
                                id: interests
                                readonly property var layout: cell.modelData.kind === "interest"
                                    ? view.controller.layoutInterests(view.controller.interestTags, cell.width - 100)
                                    : ({ tags: [], height: 0, usedWidth: 0 })
                                visible: cell.modelData.kind === "interest"
                                x: cell.width - interests.layout.usedWidth - 35
                                width: interests.layout.usedWidth
                                height: interests.layout.height
                                Repeater {
                                    model: interests.layout.tags
                                    InterestTag {}
                                }
                            }
                            Text {
                                visible: cell.modelData.disclosure
                                anchors.right: parent.right
                                anchors.rightMargin: 15
                                anchors.verticalCenter: parent.verticalCenter
                                text: "›"
                                textFormat: Text.PlainText
                                color: Qt.rgba(199 / 255, 199 / 255, 204 / 255, 1)
                                font.pixelSize: 22
                            }
                            Rectangle {
                                visible: cell.index > 0
                                x: 15; width: cell.width - 15; height: Hairline.width
                                color: Qt.rgba(200 / 255, 199 / 255, 204 / 255, 1)
                            }
                            MouseArea {
                                id: tap
                                anchors.fill: parent
                                onClicked: view.controller.didSelectRow(section.index, cell.index)
                            }
                        }
                    }

                    Item {
                        width: section.width
                        height: 30
                        Text {
                            x: 15; width: parent.width - 30
                            anchors.verticalCenter: parent.verticalCenter
                            text: view.controller.footers[section.index]
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: "gray"
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: saveButton
        y: table.height
        width: view.width
        height: 50
        color: view.controller.canSave ? Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1) : Qt.rgba(160 / 255, 200 / 255, 240 / 255, 1)
        Text {
            anchors.centerIn: parent
            text: "保存"
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: 18
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            enabled: view.controller.canSave
            onClicked: view.controller.set_member_hobby()
        }
    }

    // The bottom sheet: a shade that closes it, then the sheet itself.
    MouseArea {
        anchors.fill: parent
        visible: view.controller.picker !== null
        onClicked: view.controller.picker.cancel()
    }
    Repeater {
        model: view.controller.picker !== null ? 1 : 0
        CommonPickerSheet {
            width: view.width
            height: 250
            y: view.height - 250
            sheet: view.controller.picker
        }
    }
}

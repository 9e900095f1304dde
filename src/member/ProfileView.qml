import QtQuick
import Yarrowlet

// The member tab: notice bar, header (carousel, member block, banner) and the menu grid.
Rectangle {
    id: view
    required property QtObject controller
    readonly property QtObject header: controller.header
    readonly property color lineGrey: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    readonly property color orange: Qt.rgba(1, 102 / 255, 0, 1)

    color: lineGrey
    clip: true

    GridView {
        id: grid
        objectName: "menuGrid"
        width: parent.width
        height: parent.height
        y: view.controller.tipShown ? 30 : 0
        Behavior on y { NumberAnimation { duration: 300 } }
        bottomMargin: 50
        cellWidth: view.controller.itemWidth + 0.5
        cellHeight: view.controller.itemHeight + 0.5
        boundsBehavior: Flickable.DragOverBounds
        model: view.controller.menuItems
        onDragEnded: if (contentY < originY - 60) view.controller.refreshData()

        header: Item {
            width: grid.width
            height: view.controller.headerHeight + 0.5

            ListView {
                id: carousel
                objectName: "carousel"
                visible: view.header.carouselHeight > 0
                width: parent.width
                height: view.header.carouselHeight
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                model: view.header.carousel
                clip: true
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    width: carousel.width
                    height: carousel.height
                    color: "#dddddd"
                    Image {
                        anchors.fill: parent
                        source: parent.modelData.imgUrl
                        asynchronous: true
                        sourceSize.width: width * 2
                        fillMode: Image.PreserveAspectCrop
                    }
                    MouseArea { anchors.fill: parent; onClicked: view.header.carouselTapped(parent.index) }
                }
                Timer {
                    interval: 3000
                    running: carousel.visible && carousel.count > 1
                    repeat: true
                    onTriggered: carousel.currentIndex = (carousel.currentIndex + 1) % carousel.count
                }
                Row {
                    visible: carousel.count > 1
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    Repeater {
                        model: carousel.count
                        Rectangle {
                            required property int index
                            width: 7; height: 7; radius: 3.5
                            color: index === carousel.currentIndex ? "white" : Qt.rgba(1, 1, 1, 0.5)
                        }
                    }
                }
            }

            Rectangle {
                id: block
                objectName: "memberBlock"
                y: view.header.carouselHeight
                width: parent.width
                height: 189
                color: "white"
                border.width: 0.5
                border.color: view.lineGrey

                Rectangle {
                    id: avatar
                    x: 12.5; y: 12.5; width: 75; height: 75; radius: 37.5
                    color: "#d8d8d8"
                    clip: true
                    Text {
                        anchors.centerIn: parent
                        text: "\u{1F464}"
                        font.pixelSize: 36
                        color: "white"
                        visible: avatarImage.status !== Image.Ready
                    }
                    Image {
                        id: avatarImage
                        anchors.fill: parent
                        source: view.header.avatar
                        asynchronous: true
                        sourceSize.width: 150
                        fillMode: Image.PreserveAspectCrop
                    }
                    MouseArea { anchors.fill: parent; onClicked: view.header.completeUserProfile() }
                }
                Rectangle {
                    objectName: "unAuthIcon"
                    visible: !view.header.authed
                    x: 30; y: avatar.y + 75 - 15; width: 40; height: 15; radius: 7.5
                    color: "#9b9b9b"
                    Text { anchors.centerIn: parent; text: "未认证"; font.pixelSize: 9; color: "white" }
                }
                Rectangle {
                    objectName: "authedIcon"
                    visible: view.header.authed
                    x: avatar.x + 75 - 30; y: avatar.y + 75 - 30; width: 30; height: 30; radius: 15
                    color: "#57a8f9"
                    border.color: "white"; border.width: 2
                    Text { anchors.centerIn: parent; text: "✓"; font.pixelSize: 16; color: "white" }
                }
                Text {
                    id: caption
                    x: avatar.x + 75 + 15; y: 24; width: 40; height: 17
                    text: "余额"
                    font.family: "Helvetica"; font.pixelSize: 15
                    color: "#555555"
                    horizontalAlignment: Text.AlignHCenter
                }
                Text {
                    objectName: "balance"
                    x: caption.x; y: caption.y + 17 + 5; width: 200; height: 40
                    text: view.header.balance
                    textFormat: Text.PlainText
                    font.family: "DIN Alternate"; font.pixelSize: 45
                    color: view.orange
                }
                Rectangle {
                    id: cashButton
                    x: parent.width - 100; y: 24; width: 80; height: 25; radius: 5
                    color: view.orange
                    Text { anchors.centerIn: parent; text: "我要提现"; font.family: "Helvetica"; font.pixelSize: 14; color: "white" }
                    MouseArea { anchors.fill: parent; onClicked: view.header.cashAction() }
                }
                Rectangle {
                    x: parent.width - 100; y: cashButton.y + 25 + 10; width: 80; height: 25; radius: 5
                    color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
                    Text { anchors.centerIn: parent; text: "收入明细"; font.family: "Helvetica"; font.pixelSize: 14; color: "white" }
                    MouseArea { anchors.fill: parent; onClicked: view.header.incomeAction() }
                }
                Rectangle { id: topLine; y: avatar.y + 75 + 10; width: parent.width; height: 0.5; color: view.lineGrey }
                Row {
                    y: topLine.y + 0.5
                    IncomeView { width: block.width / 4; caption: "今日收入"; amount: view.header.todayIncome; onTapped: view.header.showTodayIncome() }
                    IncomeView { width: block.width / 4; caption: "昨日收入"; amount: view.header.yesterdayIncome; onTapped: view.header.showYesterdayIncome() }
                    IncomeView { width: block.width / 4; caption: "我的徒弟"; amount: view.header.pupilNum; onTapped: view.header.showPupils() }
                    IncomeView { width: block.width / 4; caption: "徒弟进贡"; amount: view.header.pupilIncome; onTapped: view.header.showPupilIncome() }
                }
                Repeater {
                    model: 3
                    Rectangle {
                        required property int index
                        x: (index + 1) * (block.width - 1.5) / 4 + index * 0.5
                        y: topLine.y + 0.5 + 15; width: 0.5; height: 60
                        color: view.lineGrey
                    }
                }
                Rectangle { y: topLine.y + 0.5 + 90; width: parent.width; height: 0.5; color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1) }
            }
        }

        delegate: Rectangle {
            id: tile
            required property var modelData
            required property int index
            width: view.controller.itemWidth
            height: view.controller.itemHeight
            color: tileArea.pressed ? view.lineGrey : "white"
            Rectangle {
                id: iconBox
                x: (tile.width - 45) / 2; y: (tile.height - 45 - 15) / 2; width: 45; height: 45; radius: 22.5
                color: iconImage.status === Image.Ready ? "transparent" : Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
                Text {
                    anchors.centerIn: parent
                    visible: iconImage.status !== Image.Ready
                    text: tile.modelData.title.length > 0 ? tile.modelData.title.charAt(0) : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 20; color: "white"
                }
                Image {
                    id: iconImage
                    anchors.fill: parent
                    source: tile.modelData.icon
                    asynchronous: true
                    sourceSize.width: 90
                    fillMode: Image.PreserveAspectFit
                }
            }
            Text {
                y: iconBox.y + 45 + 4; width: tile.width; height: 15
                text: tile.modelData.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 15
                color: "#555555"
            }
            MouseArea { id: tileArea; anchors.fill: parent; onClicked: view.controller.selectItem(tile.index) }
        }
    }

    Text {
        visible: view.controller.refreshing || grid.contentY < grid.originY - 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        text: view.controller.refreshing ? "正在刷新…" : "松开即可刷新"
        font.pixelSize: 12
        color: "#888888"
    }

    Rectangle {
        objectName: "tipBar"
        width: parent.width
        height: 30
        color: Qt.rgba(252 / 255, 242 / 255, 104 / 255, 1)
        opacity: view.controller.tipShown ? 0.9 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Text {
            anchors.fill: parent
            anchors.rightMargin: 30
            text: view.controller.tipTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            font.family: "Helvetica"; font.pixelSize: 14
            color: tipArea.pressed ? "lightgrey" : "black"
            MouseArea { id: tipArea; anchors.fill: parent; onClicked: view.controller.showNoticeDetail() }
        }
        Text {
            x: parent.width - 30; width: 30; height: 30
            text: "✕"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14; color: "#666666"
            MouseArea { anchors.fill: parent; onClicked: view.controller.closeTip() }
        }
    }
}

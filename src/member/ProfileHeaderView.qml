pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The member tab's header: the carousel when the member has one, the member block (avatar with
// its badge, balance with the withdraw and income buttons, four figures), the banner's place.
Item {
    id: headerView
    required property ReusableProfileHeaderView header
    readonly property color lineGrey: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    readonly property color orange: Qt.rgba(1, 102 / 255, 0, 1)

    ListView {
        id: carousel
        objectName: "carousel"
        visible: headerView.header.carouselHeight > 0
        width: headerView.width
        height: headerView.header.carouselHeight
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        model: headerView.header.carousel
        clip: true
        delegate: Rectangle {
            id: page
            required property string modelData
            required property int index
            width: carousel.width
            height: carousel.height
            color: "#dddddd"
            Image {
                anchors.fill: parent
                source: page.modelData
                asynchronous: true
                sourceSize.width: page.width * 2; sourceSize.height: page.height * 2
                fillMode: Image.PreserveAspectCrop
            }
            MouseArea { anchors.fill: parent; onClicked: headerView.header.carouselTapped(page.index) }
        }
        Timer {
            interval: 3000
            running: carousel.visible && carousel.count > 1
            repeat: true
            onTriggered: carousel.currentIndex = (carousel.currentIndex + 1) % carousel.count
        }
        Row {
            objectName: "pageControl"
            visible: carousel.count > 1
            anchors.bottom: carousel.bottom
            anchors.bottomMargin: 6
            anchors.horizontalCenter: carousel.horizontalCenter
            spacing: 6
            Repeater {
                model: carousel.count
                Rectangle {
                    id: dot
                    required property int index
                    width: 7; height: 7; radius: 3.5
                    color: dot.index === carousel.currentIndex ? "white" : Qt.rgba(1, 1, 1, 0.5)
                }
            }
        }
    }

    Rectangle {
        id: block
        objectName: "memberBlock"
        y: headerView.header.carouselHeight
        width: headerView.width
        height: 189
        color: "white"
        border.width: Hairline.width
        border.color: headerView.lineGrey

        Item {
            id: avatar
            x: 12.5; y: 12.5; width: 75; height: 75
            Image {
                anchors.fill: parent
                visible: avatarImage.status !== Image.Ready
                source: Ui.asset("Head-icon")
                sourceSize.width: 150; sourceSize.height: 150
            }
            Image {
                id: avatarImage
                anchors.fill: parent
                source: headerView.header.avatar
                asynchronous: true
                sourceSize.width: 150; sourceSize.height: 150
                fillMode: Image.PreserveAspectCrop
            }
            // A white ring over the corners makes the square picture round on the white block;
            // it is clipped to the picture's square, so it never covers the carousel above.
            Item {
                objectName: "avatarRing"
                anchors.fill: parent
                clip: true
                Rectangle {
                    x: -16; y: -16; width: 75 + 32; height: 75 + 32; radius: 37.5 + 16
                    color: "transparent"
                    border.width: 16; border.color: "white"
                }
            }
            MouseArea { anchors.fill: parent; onClicked: headerView.header.completeUserProfile() }
        }
        Rectangle {
            objectName: "unAuthIcon"
            visible: !headerView.header.authed
            x: 30; y: avatar.y + 75 - 15; width: 40; height: 15; radius: 7.5
            color: "#9b9b9b"
            Text { anchors.centerIn: parent; text: "未认证"; font.pixelSize: 9; color: "white" }
        }
        Rectangle {
            objectName: "authedIcon"
            visible: headerView.header.authed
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
            text: headerView.header.balance
            textFormat: Text.PlainText
            font.family: "DIN Alternate"; font.pixelSize: 45
            color: headerView.orange
        }
        Rectangle {
            id: cashButton
            x: block.width - 100; y: 24; width: 80; height: 25; radius: 5
            color: headerView.orange
            Text { anchors.centerIn: parent; text: "我要提现"; font.family: "Helvetica"; font.pixelSize: 14; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: headerView.header.cashAction() }
        }
        Rectangle {
            x: block.width - 100; y: cashButton.y + 25 + 10; width: 80; height: 25; radius: 5
            color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
            Text { anchors.centerIn: parent; text: "收入明细"; font.family: "Helvetica"; font.pixelSize: 14; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: headerView.header.incomeAction() }
        }
        Rectangle { id: topLine; y: avatar.y + 75 + 10; width: block.width; height: Hairline.width; color: headerView.lineGrey }
        Row {
            y: topLine.y + 0.5
            IncomeView { width: block.width / 4; caption: "今日收入"; amount: headerView.header.todayIncome; onTapped: headerView.header.showTodayIncome() }
            IncomeView { width: block.width / 4; caption: "昨日收入"; amount: headerView.header.yesterdayIncome; onTapped: headerView.header.showYesterdayIncome() }
            IncomeView { width: block.width / 4; caption: "我的徒弟"; amount: headerView.header.pupilNum; onTapped: headerView.header.showPupils() }
            IncomeView { width: block.width / 4; caption: "徒弟进贡"; amount: headerView.header.pupilIncome; onTapped: headerView.header.showPupilIncome() }
        }
        Repeater {
            model: 3
            Rectangle {
                id: separator
                required property int index
                x: (separator.index + 1) * (block.width - 1.5) / 4 + separator.index * 0.5
                y: topLine.y + 0.5 + 15; width: Hairline.width; height: 60
                color: headerView.lineGrey
            }
        }
        Rectangle { y: topLine.y + 0.5 + 90; width: block.width; height: Hairline.width; color: Qt.rgba(218 / 255, 218 / 255, 218 / 255, 1) }
    }

    // The banner ad, once it has shown, under the member block (the tab makes the header 50 pt
    // taller then).
    ImageCanvas {
        objectName: "banner"
        visible: headerView.header.bannerShown
        y: block.y + block.height
        width: headerView.width
        height: 50
        image: headerView.header.bannerImage
        smooth: true
        MouseArea { anchors.fill: parent; onClicked: headerView.header.bannerTapped() }
    }
}

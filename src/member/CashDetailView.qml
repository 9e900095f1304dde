import QtQuick
import Yarrowlet

// The income details: the banner slot (when open), then the income lines.
Rectangle {
    id: view
    required property CashDetailViewController controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    border.width: Hairline.width
    border.color: view.color

    // The ad network draws its banner here.
    Rectangle {
        id: banner
        width: view.width
        height: view.controller.bannerShown ? 50 : 0
        visible: view.controller.bannerShown
        color: "white"
        ImageCanvas {
            objectName: "banner"
            anchors.fill: parent
            image: view.controller.bannerImage
            smooth: true
            MouseArea { anchors.fill: parent; onClicked: view.controller.bannerTapped() }
        }
    }

    MemberPagedList {
        y: banner.height
        width: view.width
        height: view.height - banner.height
        pages: view.controller.list
        onRefreshRequested: view.controller.loadNew()
        onLoadMoreRequested: view.controller.loadMore()
        delegate: Rectangle {
            id: row
            required property string title
            required property string date
            required property string moneyText
            required property url imageUrl
            width: ListView.view.width
            height: 73
            color: "white"

            Text {
                x: 20; y: 15; width: row.width - 110; height: 20
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15
                color: "black"
            }
            Text {
                id: price
                x: 20; y: 40; width: 65; height: 20
                text: row.moneyText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 15
                color: "orange"
            }
            Text {
                x: price.x + price.width; y: 40; width: row.width - 40 - price.width; height: 20
                text: row.date
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: "lightgray"
            }
            Rectangle {
                x: row.width - 77.5; y: 11; width: 62.5; height: 50
                visible: String(row.imageUrl) !== ""
                color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
                Image {
                    anchors.fill: parent
                    source: row.imageUrl
                    asynchronous: true
                    sourceSize.width: 125
                    sourceSize.height: 100
                    fillMode: Image.PreserveAspectCrop
                    clip: true
                }
            }
            Rectangle {
                y: row.height - Hairline.width; width: row.width; height: Hairline.width
                color: Qt.rgba(0, 0, 0, 0.1)
            }
        }
    }
}

import QtQuick
import Yarrowlet

// One article row (92.8 high): cover, title, price, read count and the quick-share button.
// Everything it shows comes ready from the page's roles.
Rectangle {
    id: row
    required property int index
    required property string title
    required property url cover
    required property string moneyText
    required property bool moneyVisible
    required property color moneyColor
    required property string readText
    required property real readX
    required property bool shareVisible
    required property string shareImage

    signal tapped(int row)
    signal shareTapped(int row)

    height: 92.8
    color: tapArea.pressed ? Qt.rgba(0.93, 0.93, 0.93, 1) : "white"

    MouseArea {
        id: tapArea
        anchors.fill: parent
        onClicked: row.tapped(row.index)
    }

    Rectangle {
        id: coverFrame
        x: 5
        y: 10
        width: 99.84
        height: 72.8
        color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
        clip: true

        Image {
            anchors.fill: parent
            visible: coverImage.status !== Image.Ready
            source: Ui.asset("default_cover")
            sourceSize.width: 200
            sourceSize.height: 146
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            id: coverImage
            anchors.fill: parent
            source: row.cover
            asynchronous: true
            cache: true
            sourceSize.width: 200
            sourceSize.height: 146
            fillMode: Image.PreserveAspectCrop
        }
        Image {
            anchors.centerIn: parent
            width: 18
            height: 18
            visible: coverImage.status === Image.Loading
            source: Ui.asset("refresh")
            sourceSize.width: 36
            sourceSize.height: 36
            opacity: 0.5
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: coverImage.status === Image.Loading
            }
        }
    }

    // As many lines as the 40 pt area holds (two): each line is 20 pt high whatever font
    // stands in for Helvetica (the CJK fonts' own line height would let only one fit), and the
    // last one that fits ends with "…" when the title goes on.
    Text {
        objectName: "rowTitle"
        x: coverFrame.x + coverFrame.width + 10
        y: 10
        width: row.width - 130
        height: 40
        text: row.title
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 17
        color: Qt.rgba(47 / 255, 47 / 255, 47 / 255, 1)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        lineHeightMode: Text.FixedHeight
        lineHeight: 20
    }

    Text {
        x: coverFrame.x + coverFrame.width + 10
        y: 65
        width: 60
        height: 20
        visible: row.moneyVisible
        text: row.moneyText
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 12
        color: row.moneyColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Text {
        x: row.readX
        y: 65
        width: row.width - 240
        height: 20
        text: row.readText
        textFormat: Text.PlainText
        font.family: "Helvetica"
        font.pixelSize: 12
        color: "lightgray"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    Image {
        x: row.width - 60
        y: coverFrame.y + coverFrame.height - 21
        width: 51
        height: 22
        visible: row.shareVisible
        source: Ui.asset(row.shareImage)
        sourceSize.width: 102
        sourceSize.height: 44
        MouseArea {
            anchors.fill: parent
            onClicked: row.shareTapped(row.index)
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Hairline.width
        color: Qt.rgba(230 / 255, 230 / 255, 230 / 255, 1)
    }
}

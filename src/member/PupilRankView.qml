import QtQuick
import Yarrowlet

// My pupils: the column header, the pupils and the wake-up button at the bottom.
Rectangle {
    id: view
    required property PupilRankViewController controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    RankHeader {
        id: header
        width: view.width
        titles: ["排名", "徒弟", "进贡收益"]
    }

    MemberPagedList {
        y: header.height
        width: view.width
        height: view.height - header.height - toolBar.height
        pages: view.controller.list
        onRefreshRequested: view.controller.loadNew()
        onLoadMoreRequested: view.controller.loadMore()
        delegate: UserRankCell {
            width: ListView.view.width
        }
    }

    Rectangle {
        id: toolBar
        y: view.height - 49
        width: view.width
        height: 49
        color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, wake.pressed ? 0.8 : 1)
        opacity: view.controller.toolBarEnabled ? 1 : 0.5
        Row {
            anchors.centerIn: parent
            spacing: 4
            Image {
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
                source: Ui.asset("hanhua_icon")
                sourceSize.width: 44
                sourceSize.height: 44
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "  点击唤醒徒弟"
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: "white"
            }
        }
        MouseArea {
            id: wake
            anchors.fill: parent
            enabled: view.controller.toolBarEnabled
            onClicked: view.controller.send_msg()
        }
    }
}

import QtQuick
import Yarrowlet

// The income ranking: the column header and the ranked members.
Rectangle {
    id: view
    required property UserRankViewController controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    RankHeader {
        id: header
        width: view.width
        titles: ["排名", "用户", "收益"]
    }
    ListView {
        y: header.height
        width: view.width
        height: view.height - header.height
        clip: true
        model: view.controller.list
        delegate: UserRankCell {
            required property int index
            width: ListView.view.width
            rankText: String(index + 1)
        }
    }
}

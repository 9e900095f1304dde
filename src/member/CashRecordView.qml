pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The withdrawal records: the column header, the rows, the empty-list text and the record's
// pop-up over the screen.
Rectangle {
    id: view
    required property CashRecordViewController controller
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)

    Rectangle {
        id: header
        width: view.width
        height: 45
        color: "white"
        Repeater {
            model: ["时间", "状态", "金额"]
            Text {
                required property string modelData
                required property int index
                x: index * header.width / 3; width: header.width / 3; height: 45
                text: modelData
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        Rectangle {
            y: 44; width: header.width; height: 1
            color: view.color
        }
    }

    MemberPagedList {
        id: records
        y: header.height
        width: view.width
        height: view.height - header.height
        pages: view.controller.list
        onRefreshRequested: view.controller.loadNew()
        onLoadMoreRequested: view.controller.loadMore()
        delegate: Rectangle {
            id: row
            required property int index
            required property string date
            required property string statusText
            required property string statusColor
            required property string amountText
            width: ListView.view.width
            height: 44
            color: tap.pressed ? "#d9d9d9" : "white"

            Text {
                x: 0; width: row.width / 3; height: row.height
                text: row.date
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                color: "darkgray"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: row.width / 3; width: row.width / 3; height: row.height
                text: row.statusText
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: row.statusColor === "" ? "black" : row.statusColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: row.width * 2 / 3; width: row.width / 3 - 16; height: row.height
                text: row.amountText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 16
                color: "orange"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                x: row.width - 16; height: row.height
                text: "›"
                font.pixelSize: 20
                color: "#c7c7cc"
                verticalAlignment: Text.AlignVCenter
            }
            Rectangle {
                y: row.height - Hairline.width; width: row.width; height: Hairline.width
                color: Qt.rgba(0, 0, 0, 0.1)
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: view.controller.didSelectRow(row.index)
            }
        }
    }

    Text {
        anchors.centerIn: records
        width: 200; height: 100
        visible: view.controller.nullTipShown
        text: "您目前还没有\n 提现申请哦!"
        font.pixelSize: 20
        color: "red"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    RecordAlertView {
        anchors.fill: parent
        alert: view.controller.recordAlert
    }
}

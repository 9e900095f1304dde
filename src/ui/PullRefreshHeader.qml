import QtQuick
import Yarrowlet

// The pull-to-refresh header of every list and refreshing web page: the arrow and "下拉可以刷新"
// while pulled, "松开立即刷新" once pulled beyond the distance (a release there refreshes), the
// arrow turning and "正在刷新数据中..." while refreshing. PullToRefresh.qml places it and makes it
// the first time it shows, so a start that never pulls loads neither its font size nor its image.
Item {
    id: header
    required property PullToRefresh pull

    Rectangle {
        anchors.fill: parent
        color: header.pull.headerColor
    }
    Row {
        anchors.centerIn: parent
        spacing: 8
        Image {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            source: visible ? Ui.asset("refresh") : ""
            sourceSize.width: 40
            sourceSize.height: 40
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: header.pull.refreshing
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: header.pull.refreshing ? "正在刷新数据中..."
                : header.pull.releases ? "松开立即刷新" : "下拉可以刷新"
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "gray"
        }
    }
}

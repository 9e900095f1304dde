pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet

// The column header of the ranking and pupil lists: three centred titles and a thin line.
Rectangle {
    id: header
    required property list<string> titles
    height: 45
    color: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    Repeater {
        model: header.titles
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
        y: 44; width: header.width; height: Hairline.width
        color: Qt.rgba(0, 0, 0, 0.1)
    }
}

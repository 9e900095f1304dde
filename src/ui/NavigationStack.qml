pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Yarrowlet

// One navigation stack: the opaque theme-red bar (bold 18 pt white title, white items) over
// a StackView that mirrors the C++ stack. Swipe from the left edge to go back.
Item {
    id: root
    required property BaseNavigationController navigation

    readonly property BaseViewController topScreen: navigation ? navigation.topViewController : null
    readonly property bool barHidden: topScreen !== null && topScreen.navigationBarHidden === true
    readonly property int barHeight: 64
    readonly property bool rightItemPressed: rightTap.pressed

    // Another stack shown in the same place gets its own pages. The first pages are made once
    // the stack view is complete (the stack given at creation is not built twice).
    property bool built: false
    onNavigationChanged: if (root.built) stack.rebuild()

    Component {
        id: pageComponent
        ScreenHost {}
    }

    StackView {
        id: stack
        anchors.top: bar.visible ? bar.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        function rebuild() {
            clear(StackView.Immediate)
            const list = root.navigation ? root.navigation.stack : []
            for (let i = 0; i < list.length; ++i)
                push(pageComponent, { "controller": list[i] }, StackView.Immediate)
        }
        Component.onCompleted: {
            rebuild()
            root.built = true
        }
    }

    Connections {
        target: root.navigation
        function onPushed(controller, animated) {
            stack.push(pageComponent, { "controller": controller },
                       animated ? StackView.PushTransition : StackView.Immediate)
        }
        function onPopped(newDepth, animated) {
            // Popped screens are deleted right after: their pages go at once.
            const keep = stack.get(newDepth - 1, StackView.DontLoad)
            if (keep)
                stack.pop(keep, StackView.Immediate)
            else
                stack.rebuild()
        }
        function onReplaced(animated) {
            stack.rebuild()
        }
    }

    Rectangle {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.barHeight
        visible: !root.barHidden
        color: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)

        Item {
            id: barContent
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 44

            Row {
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                Item {
                    width: 40
                    height: 44
                    visible: root.topScreen !== null && root.topScreen.hasLeftItem === true
                    Image {
                        anchors.centerIn: parent
                        source: visible ? Ui.asset("nav_back") : ""
                        sourceSize.width: 24
                        sourceSize.height: 24
                    }
                    TapHandler {
                        onTapped: root.topScreen.backItemTapped()
                    }
                }

                Item {
                    width: closeText.implicitWidth + 12
                    height: 44
                    visible: root.topScreen !== null && root.topScreen.leftTextItem !== ""
                    Text {
                        id: closeText
                        anchors.centerIn: parent
                        text: root.topScreen ? root.topScreen.leftTextItem : ""
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 16
                    }
                    TapHandler {
                        onTapped: root.topScreen.leftTextItemTapped()
                    }
                }
            }

            Text {
                anchors.centerIn: parent
                width: parent.width - 160
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                visible: root.topScreen !== null && root.topScreen.titleImage === ""
                text: root.topScreen && root.topScreen.title ? root.topScreen.title : ""
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 18
                font.bold: true
            }

            Image {
                anchors.centerIn: parent
                visible: root.topScreen !== null && root.topScreen.titleImage !== ""
                source: root.topScreen && root.topScreen.titleImage !== "" ? Ui.asset(root.topScreen.titleImage) : ""
            }

            Item {
                id: rightItem
                objectName: "rightItem"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                // An item with both a title and an image is a small framed button (90 x 25,
                // a 1 pt white border, the image before the title); otherwise the one shown.
                readonly property bool boxed: root.topScreen !== null && root.topScreen.rightItemText !== ""
                                              && root.topScreen.rightItemImage !== ""
                width: (rightItem.boxed ? 90 : Math.max(rightText.implicitWidth, rightImage.visible ? 32 : 0)) + 8
                height: 44
                visible: root.topScreen !== null
                         && (root.topScreen.rightItemText !== "" || root.topScreen.rightItemImage !== "")
                Text {
                    id: rightText
                    anchors.centerIn: parent
                    visible: !rightItem.boxed
                    text: root.topScreen ? root.topScreen.rightItemText : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 16
                }
                Image {
                    id: rightImage
                    anchors.centerIn: parent
                    visible: root.topScreen !== null && root.topScreen.rightItemImage !== ""
                             && root.topScreen.rightItemText === ""
                    source: visible ? Ui.asset(root.topScreen.rightItemImage) : ""
                }
                LazyView {
                    anchors.centerIn: parent
                    width: 90; height: 25
                    visible: rightItem.boxed
                    wanted: visible
                    viewFile: Qt.resolvedUrl("BarItemFrame.qml")
                    viewProperties: ({ "stack": root })
                }
                TapHandler {
                    id: rightTap
                    onTapped: root.topScreen.rightItemTapped()
                }
            }
        }
    }

    // The swipe back from the left screen edge, on a stack of two or more screens.
    MouseArea {
        id: edge
        anchors.left: stack.left
        anchors.top: stack.top
        anchors.bottom: stack.bottom
        width: 20
        enabled: root.navigation !== null && root.navigation.depth > 1
        property real startX: 0
        onPressed: function(mouse) {
            const p = mapToItem(stack.currentItem, mouse.x, mouse.y)
            if (!Ui.swipeAllowedAt(stack.currentItem, p.x, p.y)) {
                mouse.accepted = false
                return
            }
            startX = mapToItem(root, mouse.x, mouse.y).x
        }
        onReleased: function(mouse) {
            const x = mapToItem(root, mouse.x, mouse.y).x
            if (x - startX > root.width / 3)
                root.navigation.swipeBack()
        }
    }
}

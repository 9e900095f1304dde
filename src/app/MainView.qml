pragma ComponentBehavior: Bound

import QtQuick
import Yarrowlet
import "../ui"

// The tab-bar shell: one navigation stack per tab (only the selected one shown), the 49 pt tab
// bar, and the splash-ad overlay above both.
Item {
    id: shell
    required property MainViewController controller

    readonly property var navigations: controller ? controller.tabNavigations : []
    readonly property int count: controller ? controller.tabCount : 0
    readonly property int selected: controller ? controller.selectedIndex : -1
    readonly property BaseNavigationController selectedNavigation:
        selected >= 0 && selected < navigations.length ? navigations[selected] : null
    readonly property bool barHidden: selectedNavigation !== null && selectedNavigation.tabBarHidden === true
    readonly property color themeRed: Qt.rgba(223 / 255, 52 / 255, 53 / 255, 1)
    readonly property color normalGrey: Qt.rgba(133 / 255, 133 / 255, 133 / 255, 1)

    Item {
        id: pages
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.visible ? bar.top : parent.bottom

        Repeater {
            model: shell.navigations
            // A tab's stack is made the first time the tab is shown, then kept: the start-up
            // makes only the selected tab's (the task tab's web page would start the web engine,
            // and a stack costs its bar, its StackView and their images).
            delegate: Loader {
                id: tabPage
                required property BaseNavigationController modelData
                required property int index
                readonly property bool isSelected: index === shell.selected
                function makeWhenShown() {
                    if (tabPage.status === Loader.Null && tabPage.isSelected)
                        tabPage.setSource("../ui/NavigationStack.qml", { "navigation": tabPage.modelData })
                }
                onIsSelectedChanged: makeWhenShown()
                Component.onCompleted: makeWhenShown()
                anchors.fill: parent
                visible: tabPage.isSelected
            }
        }
    }

    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 49
        visible: !shell.barHidden
        color: "white"

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: Hairline.width
            color: "#d9d9d9"
        }

        // The selection marker: invisible, as wide as one tab, at the last selected tab.
        Item {
            x: shell.controller ? shell.controller.markerLeft : 0
            width: shell.controller ? shell.controller.markerWidth : 0
            height: 49
        }

        Row {
            anchors.fill: parent
            Repeater {
                model: shell.count
                delegate: Item {
                    id: tab
                    required property int index
                    readonly property bool isSelected: index === shell.selected
                    width: shell.count > 0 ? bar.width / shell.count : 0
                    height: bar.height

                    AppArtTabIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 24
                        height: 24
                        name: shell.controller.tabImages[tab.index] + (tab.isSelected ? "_selected" : "_normal")
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 3
                        text: shell.controller.tabTitles[tab.index] || ""
                        textFormat: Text.PlainText
                        color: tab.isSelected ? shell.themeRed : shell.normalGrey
                        font.pixelSize: 12
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: shell.controller.tabTapped(tab.index)
                    }
                }
            }
        }
    }

    // The splash ad's overlay: white, with the boot image; the ad's picture over its upper part
    // with the skip button and the seconds left; it fades out when the ad ends.
    Rectangle {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        color: "white"
        visible: shell.controller !== null && shell.controller.splashVisible
        opacity: shell.controller !== null && shell.controller.splashFading ? 0 : 1
        readonly property bool adShown: shell.controller !== null && shell.controller.splashAdShown
        Behavior on opacity {
            NumberAnimation { duration: 500 }
        }
        AppArtwork {
            anchors.fill: parent
            name: shell.controller && shell.controller.splashImage ? shell.controller.splashImage : ""
        }
        MouseArea {
            anchors.fill: parent
        }
        // The ad's picture and skip button, made once an ad shows: a start whose ad fails (or
        // has not shown yet) draws the boot image alone.
        LazyView {
            anchors.fill: parent
            wanted: splash.adShown
            viewFile: Qt.resolvedUrl("SplashAdView.qml")
            viewProperties: ({ "controller": shell.controller })
        }
    }
}

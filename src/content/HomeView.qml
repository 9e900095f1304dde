pragma ComponentBehavior: Bound
import QtQuick
import Yarrowlet
import "../ui"

// The home feed: channel titles over a horizontal pager of feed pages, the random-order button,
// and the channel editor (grid, header bar, arrow) sliding over them.
Rectangle {
    id: view
    required property HomeViewController controller
    color: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
    clip: true

    SegmentBar {
        id: segments
        x: 10
        y: 0
        width: view.controller.segmentWidth
        height: 40
        controller: view.controller
    }

    ListView {
        id: pager
        x: 0
        y: 40
        width: view.width
        height: view.height - 40
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.DragAndOvershootBounds
        flickableDirection: Flickable.HorizontalFlick
        interactive: !view.controller.editorShown
        cacheBuffer: 0
        // The pages come once the pager has its width: a pager of no width would make a page
        // for every channel at once, to drop all but the shown one when it is laid out. Each
        // page object is asked for when its view is made.
        model: pager.width > 0 ? view.controller.pageCount : 0
        delegate: FeedPageView {
            required property int index
            page: view.controller.page(index)
            width: pager.width
            height: pager.height
        }
        onMovementEnded: view.controller.scrollViewDidEndDecelerating(contentX - originX)
        onDragEnded: view.controller.scrollViewDidEndDragging(contentX - originX)
    }

    Connections {
        target: view.controller
        function onEditorChanged() { editor.makeWhenShown() }
        function onScrollToPage(position: int, animated: bool) {
            pager.highlightMoveDuration = animated ? 250 : 0
            pager.currentIndex = position
            pager.positionViewAtIndex(position, ListView.Beginning)
            pager.highlightMoveDuration = 250
        }
    }

    // The random-order button (logged in) or the sign-up button (logged out).
    Image {
        x: view.width - 55
        y: view.controller.screenHeight - 73 - 64 - 49
        width: 45
        height: 45
        sourceSize.width: 90
        sourceSize.height: 90
        source: view.controller.redEnvelopeImage !== "" ? Ui.asset(view.controller.redEnvelopeImage) : ""
        opacity: view.controller.redEnvelopeAlpha
        visible: opacity > 0 && view.controller.redEnvelopeImage !== ""
        MouseArea {
            anchors.fill: parent
            onClicked: view.controller.openRedEnvelope()
        }
    }

    // The tip bar below the titles (HomeTipBar.qml), made the first time it shows.
    LazyView {
        x: 0
        y: 40
        width: view.width
        height: 40
        visible: view.controller.tipBarVisible
        wanted: view.controller.tipBarVisible
        viewFile: Qt.resolvedUrl("HomeTipBar.qml")
        viewProperties: ({ "controller": view.controller })
    }

    // The channel editor (ChannelEditor.qml) is made the first time it opens (most starts never
    // open it), so the shell's first frame does not create a pill for every channel; once made
    // it stays.
    Loader {
        id: editor
        x: 0
        y: 0
        width: view.width
        height: view.height
        function makeWhenShown() {
            if (editor.status === Loader.Null && view.controller.editorShown)
                editor.setSource("ChannelEditor.qml", { "controller": view.controller })
        }
        Component.onCompleted: makeWhenShown()
    }

    Item {
        x: view.controller.screenWidth - 40
        y: 0
        width: 40
        height: 40
        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            sourceSize.width: 32
            sourceSize.height: 32
            source: Ui.asset("home_menu_arrow")
            rotation: view.controller.arrow.rotation
        }
        MouseArea {
            anchors.fill: parent
            onClicked: view.controller.arrow.ArrowClick()
        }
    }
}

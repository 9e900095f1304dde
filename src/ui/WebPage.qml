import QtQuick
import QtWebEngine
import Yarrowlet

// The in-app web page. The controller decides what loads; this view reports what the web
// view does and carries out the controller's requests. No new windows, no local files.
Item {
    id: page
    required property BaseWebController controller
    // The page is scrolled to its top (a pull beyond it may refresh).
    readonly property bool atTop: web.scrollPosition.y <= 0

    WebEngineView {
        id: web
        anchors.fill: parent
        backgroundColor: "transparent"
        settings.javascriptCanOpenWindows: false
        settings.localContentCanAccessFileUrls: false
        settings.localContentCanAccessRemoteUrls: false
        settings.pluginsEnabled: false
        settings.showScrollBars: false // a phone's web view draws no scroll bars

        onNavigationRequested: function(request) {
            if (page.controller.acceptNavigation(request.url, request.navigationType, request.isMainFrame))
                request.accept()
            else
                request.reject()
        }
        onNewWindowRequested: function(request) {
            // Pages do not open windows.
        }
        onLoadProgressChanged: page.controller.webViewProgress(loadProgress / 100)
        onUrlChanged: page.controller.pageStateChanged(url, canGoBack)
        onCanGoBackChanged: page.controller.pageStateChanged(url, canGoBack)
        onLoadingChanged: function(loadingInfo) {
            if (loadingInfo.status === WebEngineView.LoadSucceededStatus) {
                page.controller.pageStateChanged(web.url, web.canGoBack)
                const loaded = loadingInfo.url
                web.runJavaScript("document.title", function(result) {
                    page.controller.webViewLoaded(loaded, result === undefined ? "" : String(result))
                })
            } else if (loadingInfo.status === WebEngineView.LoadFailedStatus) {
                web.runJavaScript("document.title", function(result) {
                    page.controller.webViewDidFailLoad(result === undefined ? "" : String(result))
                })
            }
        }

        Component.onCompleted: {
            // Every main-frame document keeps the addresses it starts navigations to, in a
            // script world of the app's own (see BaseWebController::startedByPage).
            const marks = WebEngine.script()
            marks.name = "navigation-marks"
            marks.sourceCode = page.controller.navigationMarkScript
            marks.injectionPoint = WebEngineScript.DocumentCreation
            marks.worldId = page.controller.markWorld
            marks.runsOnSubFrames = false
            web.userScripts.insert(marks)
            page.controller.webViewCreated()
            if (String(page.controller.requestUrl) !== "")
                web.url = page.controller.requestUrl
        }
    }

    Connections {
        target: page.controller
        function onLoadRequested(url) {
            if (url.toString() !== "")
                web.url = url
        }
        function onGoBackRequested() {
            web.goBack()
        }
        function onReloadRequested() {
            web.reload()
        }
        function onScriptRequested(requestId, script) {
            web.runJavaScript(script, function(result) {
                page.controller.scriptFinished(requestId, result)
            })
        }
        function onMarkScriptRequested(requestId, script) {
            web.runJavaScript(script, page.controller.markWorld, function(result) {
                page.controller.scriptFinished(requestId, result)
            })
        }
    }

    // Wheel turns pass through to the page and are reported with whether it was at its top.
    Item {
        anchors.fill: parent
        WheelHandler {
            target: null
            blocking: false
            onWheel: function(event) {
                page.controller.wheelTurned(page.atTop, event.angleDelta.y)
            }
        }
    }

    // The refresh header of a page with a pull-to-refresh (the wheel's pull, WheelPull).
    PullToRefresh {
        anchors.fill: parent
        visible: page.controller.pull !== null
        pullDistance: page.controller.pull !== null ? page.controller.pull.distance : 0
        pulled: page.controller.pull !== null ? page.controller.pull.pulled : 0
        refreshing: page.controller.pull !== null && page.controller.pull.refreshing
        headerColor: "#f0f0f0"
    }

    // The refresh header of a page with a pull-to-refresh (the wheel's pull, WheelPull).
    PullToRefresh {
        anchors.fill: parent
        visible: page.controller.pull !== null
        pullDistance: page.controller.pull !== null ? page.controller.pull.distance : 0
        pulled: page.controller.pull !== null ? page.controller.pull.pulled : 0
        refreshing: page.controller.pull !== null && page.controller.pull.refreshing
        headerColor: "#f0f0f0"
    }

    // The load progress bar, 2 pt, under the navigation bar while this page is on screen.
    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        height: 2
        width: parent.width * page.controller.progress
        color: Qt.rgba(87 / 255, 168 / 255, 249 / 255, 1)
        visible: page.controller.progressShown && page.controller.progress > 0
                 && page.controller.progress < 1
    }
}

// The floor of the start-up figures: a minimal Qt Quick Controls window of the app's size with a
// tab bar and a 50-row list, nothing else. Run with YARROWLET_BENCH_PROBE=shell-frame it reports
// its first frame and ends, exactly like the app does at its tab shell's first frame (it
// reports its first frame under that mark whatever the mark asked).
#include "apptools/StartupProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 375; height: 667; visible: true
    footer: TabBar {
        TabButton { text: "首页" }
        TabButton { text: "图片" }
        TabButton { text: "任务" }
        TabButton { text: "我的" }
    }
    ListView {
        anchors.fill: parent
        model: 50
        delegate: ItemDelegate { required property int index; width: ListView.view.width; text: "第 " + index + " 行" }
    }
}
)");
    auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    if (!StartupProbe::asked().isEmpty())
        StartupProbe::reportFirstFrame(window, [] { return true; });
    return app.exec();
}

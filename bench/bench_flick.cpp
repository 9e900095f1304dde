// Flicking the home feed's page view over 500 rows with covers, offscreen: the rows come from a
// loopback answer through the app's own road and paged list, the covers through the app's image
// network. Each step scrolls 24 pt (a fast flick at 60 frames a second) and renders one frame;
// the program prints the longest frame and the 99th percentile, in milliseconds:
//   flick-frames N  flick-max-ms X  flick-p99-ms Y
#include "ui/AppScreen.h"
#include "ui/UiHooks.h"

#include "FeedPageWindow.h"
#include "LoopbackServer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
QByteArray feedPage(int count, quint16 port)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        list.append(QJsonObject{
            {"id", 5000 + i},
            {"title", QStringLiteral("第 %1 篇：今日要闻，一起来看看发生了什么，标题可能折成两行").arg(i)},
            {"cover", QStringLiteral("http://127.0.0.1:%1/cover/%2.png").arg(port).arg(i)},
            {"income", "0.30"},
            {"readCount", QString::number(120 + i)},
            {"isHighPrice", i % 3 == 0 ? 2 : 1},
            {"quickShare", i % 2},
            {"showPrice", 1},
            {"shareType", "3"},
            {"type", "5"},
        });
    }
    return QJsonDocument(QJsonObject{{"code", 0}, {"message", ""},
                                     {"data", QJsonObject{{"page", 1}, {"type", 5}, {"list", list}}}})
        .toJson(QJsonDocument::Compact);
}

void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("YARROWLET_HOME", home.path().toUtf8());
    qputenv("QT_LOGGING_RULES", "yarrowlet.*.info=false");
    QGuiApplication app(argc, argv);
    installUiHooks();
    AppScreen::setSize(QSizeF(375, 667));

    LoopbackServer server;
    server.answer = feedPage(500, server.port());

    FeedPageWindow page;
    if (!page.open(server.port()))
        return 1;
    SquareCell& cell = page.cell;
    QQuickWindow& window = page.window;

    cell.beginRefreshing();
    QElapsedTimer wait;
    wait.start();
    while (cell.count() < 500 && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (cell.count() < 500) {
        std::fprintf(stderr, "the feed page did not arrive\n");
        return 1;
    }
    QQuickItem* list = nullptr;
    for (QQuickItem* item : page.view->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickListView"))
            list = item;
    }
    if (!list) {
        std::fprintf(stderr, "no list view in the feed page\n");
        return 1;
    }
    window.grabWindow();
    spin(200);

    QList<double> frames;
    const double end = list->property("contentHeight").toDouble() - list->height();
    for (double y = 0; y < end && frames.size() < 5000; y += 24) {
        list->setProperty("contentY", y);
        QElapsedTimer frame;
        frame.start();
        window.grabWindow();
        frames.append(frame.nsecsElapsed() / 1e6);
        // The rest of a 16.7 ms frame: covers arrive and decode in the background meanwhile.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    std::sort(frames.begin(), frames.end());
    const double max = frames.isEmpty() ? 0 : frames.last();
    const double p99 = frames.isEmpty() ? 0 : frames.at(qMin(frames.size() - 1, int(frames.size() * 0.99)));
    std::printf("flick-frames %d flick-max-ms %.2f flick-p99-ms %.2f\n", int(frames.size()), max, p99);
    return 0;
}

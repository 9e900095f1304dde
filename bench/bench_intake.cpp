// Taking in one very long feed page while the window animates, offscreen: a page answer of
// N rows (100,000 by default) comes from a loopback responder through the app's own road into a
// SquareCell shown by the feed page view (FeedPageView.qml, the rows' real delegate), while a
// small item in the same window moves on every frame. From the refresh until the last row is in
// the list and a frame has shown it, the program records the longest gap between swapped frames
// and between turns of the GUI thread's event loop (a 1 ms timer), once into the empty page and
// once for a refresh that replaces those rows, and prints, in milliseconds:
//   intake-rows N  intake-bytes B  intake-frame-gap-ms X  intake-blocked-ms Y  intake-total-ms Z
//   refresh-frame-gap-ms X  refresh-blocked-ms Y  refresh-total-ms Z
// Usage: bench-intake [rows]
// The answer stays inside the road's 4 MiB cap on an answer, so at 100,000 rows each article
// holds its id and title only (about 36 bytes); the envelope is the service's feed answer.
#include "core/ApiSessionClient.h"
#include "core/LogOutput.h"
#include "ui/AppScreen.h"
#include "ui/UiHooks.h"

#include "FeedPageWindow.h"
#include "LoopbackServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
// The service's feed answer with `count` short articles (id and title), written directly: the
// text is what matters here, and a QJsonDocument of 100,000 objects would take a while to build.
QByteArray shortArticlePage(int count)
{
    QByteArray text = R"({"code":0,"message":"","data":{"page":1,"type":5,"list":[)";
    text.reserve(40 * qsizetype(count) + 64);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += ',';
        text += R"({"id":)" + QByteArray::number(100000 + i) + R"(,"title":")"
                + QStringLiteral("第%1篇").arg(i).toUtf8() + R"("})";
    }
    text += "]}}";
    return text;
}

void spin(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The longest gap between two marks.
struct Gaps
{
    QElapsedTimer clock;
    qint64 last = -1;
    qint64 longest = 0;
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
    }
    void mark()
    {
        if (last < 0)
            return;
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("YARROWLET_HOME", home.path().toUtf8());
    QGuiApplication app(argc, argv);
    LogOutput::install(); // the app's own logging, as its main() installs it
    installUiHooks();
    AppScreen::setSize(QSizeF(375, 667));
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;

    LoopbackServer server;
    server.answer = shortArticlePage(rows);
    const qsizetype bytes = server.answer.size();
    if (bytes > ApiSessionClient::kMaxAnswerBytes) {
        std::fprintf(stderr, "a page of %d rows (%lld bytes) is over the road's answer cap\n", rows,
                     static_cast<long long>(bytes));
        return 1;
    }

    FeedPageWindow feed;
    if (!feed.open(server.port()))
        return 1;
    SquareCell& cell = feed.cell;
    QQuickWindow& window = feed.window;
    // Something that moves on every frame, as a spinner or a pull's rebound would: the window
    // asks for frames all the time, so a frame that does not come is the GUI thread held up.
    QQmlComponent moving(&feed.engine);
    moving.setData(R"(import QtQuick
Rectangle { width: 8; height: 8; color: "red"
  NumberAnimation on x { from: 0; to: 360; duration: 1000; loops: Animation.Infinite } })",
                   QUrl());
    std::unique_ptr<QQuickItem> mover(qobject_cast<QQuickItem*>(moving.create()));
    if (!mover) {
        std::fprintf(stderr, "%s\n", qPrintable(moving.errorString()));
        return 1;
    }
    mover->setParentItem(window.contentItem());
    spin(500);

    const QByteArray page = std::exchange(server.answer, QByteArray());
    const QByteArray emptyPage = R"({"code":0,"message":"","data":{"page":2,"type":5,"list":[]}})";
    bool firstPageIn = false;
    // The next page a view asks for once the rows are in is empty: the list ends there.
    QObject::connect(cell.list(), &PagedListModel::pageLoaded, &server, [&](bool firstPage) {
        if (firstPage) {
            firstPageIn = true;
            server.answer = emptyPage;
        }
    });

    // One refresh taken in: from the request until a second frame after the page's rows are in
    // and the list has stopped loading.
    struct Intake
    {
        bool arrived = false;
        double frameGapMs = 0;
        double blockedMs = 0;
        double totalMs = 0;
    };
    auto intake = [&] {
        Gaps frames;
        Gaps turns;
        int framesAfterRows = 0;
        firstPageIn = false;
        server.answer = page;
        QEventLoop loop;
        // Frames are swapped on the render thread and the calls queued here; the context goes
        // before the locals they touch and takes any call still queued with it.
        QObject context;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [&] {
            frames.mark();
            if (firstPageIn && cell.count() == rows && !cell.list()->loading() && ++framesAfterRows == 2)
                loop.quit();
        });
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, &tick, [&] { turns.mark(); });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer total;
        total.start();
        frames.start();
        turns.start();
        tick.start();
        cell.beginRefreshing();
        loop.exec();
        return Intake{framesAfterRows >= 2, frames.longest / 1e6, turns.longest / 1e6, total.nsecsElapsed() / 1e6};
    };

    // Into the empty page, then a refresh that replaces the rows.
    const Intake first = intake();
    spin(300);
    const Intake again = first.arrived ? intake() : Intake();
    if (!first.arrived || !again.arrived) {
        std::fprintf(stderr, "the page did not arrive: %d of %d rows\n", cell.count(), rows);
        return 1;
    }
    std::printf("intake-rows %d intake-bytes %lld intake-frame-gap-ms %.1f intake-blocked-ms %.1f "
                "intake-total-ms %.1f refresh-frame-gap-ms %.1f refresh-blocked-ms %.1f refresh-total-ms %.1f\n",
                cell.count(), static_cast<long long>(bytes), first.frameGapMs, first.blockedMs,
                first.totalMs, again.frameGapMs, again.blockedMs, again.totalMs);
    return 0;
}

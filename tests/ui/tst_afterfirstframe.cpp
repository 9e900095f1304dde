// Work deferred past the window's first frame: it waits for that frame when a window is shown,
// runs on the next turn without one or once a frame was shown, and is dropped with its context.
#include "ui/AfterFirstFrame.h"

#include <QQuickWindow>
#include <QtTest>

#include <atomic>
#include <memory>

class TestAfterFirstFrame : public QObject
{
    Q_OBJECT
private slots:
    void withoutWindowRunsOnTheNextTurn()
    {
        QObject context;
        int runs = 0;
        AfterFirstFrame::run(&context, [&runs] { ++runs; });
        QCOMPARE(runs, 0); // never inside the caller
        QTRY_COMPARE(runs, 1);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void droppedWithItsContext()
    {
        auto context = std::make_unique<QObject>();
        int runs = 0;
        AfterFirstFrame::run(context.get(), [&runs] { ++runs; });
        context.reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    void waitsForTheFirstFrameOfAShownWindow()
    {
        QQuickWindow window;
        window.resize(375, 667);
        auto frames = std::make_shared<std::atomic<int>>(0);
        connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; },
                Qt::DirectConnection);
        window.show();

        QObject context;
        int framesWhenRun = -1;
        AfterFirstFrame::run(&context, [&] { framesWhenRun = *frames; });
        QTRY_VERIFY(framesWhenRun >= 0);
        QVERIFY(framesWhenRun >= 1);

        // Once a frame was shown, later work does not wait for another one (nor for the time
        // limit): it runs with the next turn's queued calls.
        bool later = false;
        AfterFirstFrame::run(&context, [&later] { later = true; });
        QVERIFY(!later);
        QCoreApplication::processEvents();
        QVERIFY(later);
    }
};

QTEST_MAIN(TestAfterFirstFrame)
#include "tst_afterfirstframe.moc"

#include "ui/AfterFirstFrame.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {
QQuickWindow* shownWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

// Whether the window has swapped a frame yet (set on the render thread with the threaded loop).
struct Watch
{
    QPointer<QQuickWindow> window;
    std::shared_ptr<std::atomic<bool>> shown;
};

Watch& watch()
{
    static Watch w;
    return w;
}

bool frameShown(QQuickWindow* window)
{
    Watch& w = watch();
    if (w.window != window) {
        w.window = window;
        w.shown = std::make_shared<std::atomic<bool>>(false);
        auto shown = w.shown;
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [shown] { *shown = true; },
                         Qt::DirectConnection);
    }
    return *w.shown;
}
} // namespace

namespace AfterFirstFrame {

void run(QObject* context, std::function<void()> work)
{
    QQuickWindow* window = shownWindow();
    if (!window || frameShown(window)) {
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    // One guard lives until the work ran (or its context went): the frame and the time limit
    // race for it; the first runs the work, queued on the context's thread.
    auto* guard = new QObject(context);
    auto once = std::make_shared<std::function<void()>>(std::move(work));
    auto fire = [guard, once] {
        if (!*once)
            return;
        std::function<void()> work = std::exchange(*once, nullptr);
        guard->deleteLater();
        work();
    };
    // frameSwapped comes from the render thread with the threaded render loop: queued to the guard.
    QObject::connect(window, &QQuickWindow::frameSwapped, guard, fire, Qt::QueuedConnection);
    QTimer::singleShot(latestMs, guard, fire);
}

} // namespace AfterFirstFrame

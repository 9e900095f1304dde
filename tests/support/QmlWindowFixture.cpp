#include "QmlWindowFixture.h"

#include "TestSupport.h"

#include "ui/ImageNetwork.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
QStringList problems;
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    const bool fromQml = category == "qml" || category == "js" || category.startsWith("qt.qml")
                         || message.contains(QLatin1String(".qml"));
    // The web engine's own internal pages log this deprecation notice of Chromium's through
    // the page console ("js"); it says nothing about our QML or our pages.
    const bool engineNotice = message.startsWith(QLatin1String("crbug/1173575,"));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml && !engineNotice)
        problems.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

QmlWindowFixture::QmlWindowFixture() = default;

QmlWindowFixture::~QmlWindowFixture()
{
    close();
}

void QmlWindowFixture::collectQmlProblems()
{
    previousHandler = qInstallMessageHandler(collect);
}

const QStringList& QmlWindowFixture::qmlProblems()
{
    return problems;
}

void QmlWindowFixture::open(std::shared_ptr<void> appState, const QUrl& windowFile)
{
    close();
    m_appState = std::move(appState);
    problems.clear();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    ImageNetwork::install(m_engine.get());
    m_engine->load(windowFile);
    settle();
}

void QmlWindowFixture::close()
{
    if (!m_engine && !m_appState)
        return;
    WindowPresenter::shared()->dismiss(false);
    WindowPresenter::shared()->setRootViewController(nullptr);
    settle();
    WindowPresenter::resetForTests();
    Overlays::resetForTests();
    settle();
    m_engine.reset();
    m_appState.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickWindow* QmlWindowFixture::window() const
{
    if (!m_engine || m_engine->rootObjects().isEmpty())
        return nullptr;
    return qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
}

QStringList QmlWindowFixture::visibleTexts(QQuickItem* root)
{
    QStringList texts;
    if (!root || !root->isVisible())
        return texts;
    const QVariant text = root->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        texts << text.toString();
    for (QQuickItem* child : root->childItems())
        texts << visibleTexts(child);
    return texts;
}

QQuickItem* QmlWindowFixture::visibleItem(QQuickItem* root, const QString& name)
{
    return findItem(root, [&name](QQuickItem* item) { return item->objectName() == name; },
                    Search::VisibleItems);
}

QQuickItem* QmlWindowFixture::findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match,
                                       Search search)
{
    if (!root || (search == Search::VisibleItems && !root->isVisible()))
        return nullptr;
    if (match(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, match, search))
            return found;
    }
    return nullptr;
}

void QmlWindowFixture::settle()
{
    flushQueuedDeliveries();
    // Two frames of every shown window: bindings, loaders and the views they made are done.
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        auto* window = qobject_cast<QQuickWindow*>(shown);
        if (!window || !window->isVisible())
            continue;
        for (int frame = 0; frame < 2; ++frame) {
            bool swapped = false;
            // With the threaded render loop the signal comes from the render thread and is queued;
            // the context goes before `swapped` does and takes any call still queued with it.
            QObject context;
            QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&swapped] { swapped = true; });
            window->update();
            // A window that swaps no frame in time is left as it is: settling only waits.
            (void)QTest::qWaitFor([&swapped] { return swapped; }, 2000);
        }
    }
    flushQueuedDeliveries();
}

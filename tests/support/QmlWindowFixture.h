#pragma once

// A QML window of the app's module for a test: loads a window file in a fresh engine on top of a
// clean app state, lets it settle, and takes it down in the order the app would: views first,
// then the controllers they show, then the engine, then the app state. QML warnings and errors
// met meanwhile are collected, so a test can fail on any.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QUrl>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <functional>
#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class QQuickWindow;

class QmlWindowFixture
{
public:
    QmlWindowFixture();
    ~QmlWindowFixture();

    // Starts collecting QML warnings and errors (on top of the usual log); call once, from
    // initTestCase().
    static void collectQmlProblems();
    // The QML warnings and errors met since the last open().
    static const QStringList& qmlProblems();

    // Keeps `appState` (any clean app state: a TestEnvironment or larger) for the window's life,
    // then loads `windowFile` in a fresh engine and lets it settle. window() is null when the
    // file did not give a window.
    void open(std::shared_ptr<void> appState, const QUrl& windowFile);
    // Views go first, then the controllers they show: the presented and root screens and the
    // pop-ups are taken down while the engine still runs, then the engine and the app state go
    // and what they left for deletion is deleted.
    void close();

    QQuickWindow* window() const;

    // Runs the queued deliveries and lets every shown window render two frames.
    static void settle();

    // The texts of the visible items below `root`, in tree order.
    static QStringList visibleTexts(QQuickItem* root);
    // The first visible item below `root` (itself included) with that object name, or null.
    static QQuickItem* visibleItem(QQuickItem* root, const QString& name);
    // The first item below `root` (itself included, depth first, in tree order) that `match`
    // accepts, or null; with VisibleItems a hidden item and what it holds are passed over.
    // Delegates of a view are found too: they are items of the tree, not QObject children.
    enum class Search { AllItems, VisibleItems };
    static QQuickItem* findItem(QQuickItem* root, const std::function<bool(QQuickItem*)>& match,
                                Search search = Search::AllItems);

private:
    std::shared_ptr<void> m_appState;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

// Fails the test on the QML warnings and errors met since the last open(), listing them all;
// for a test's cleanup().
#define QVERIFY_NO_QML_PROBLEMS()                                                                 \
    do {                                                                                          \
        const QStringList qmlProblems_ = QmlWindowFixture::qmlProblems();                         \
        QVERIFY2(qmlProblems_.isEmpty(), qPrintable(qmlProblems_.join(u'\n')));                  \
    } while (false)

// main() of a test that shows QML windows: the web engine is set up before the application,
// as it must be.
#define QML_WINDOW_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char* argv[])                                                              \
    {                                                                                             \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                               \
        QtWebEngineQuick::initialize();                                                           \
        QGuiApplication app(argc, argv);                                                          \
        TestObject test;                                                                          \
        return QTest::qExec(&test, argc, argv);                                                   \
    }

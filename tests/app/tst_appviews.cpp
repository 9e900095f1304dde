#include "AppTestSupport.h"

#include "app/AppWelcomeView.h"
#include "app/ViewController.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

// The shell's views in the app's own window: they load without a QML warning and show what the
// controllers hold.
static QStringList problems;
static QtMessageHandler previous = nullptr;
static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray category(context.category ? context.category : "");
    if (type != QtDebugMsg && type != QtInfoMsg
        && (category == "qml" || category == "js" || category.startsWith("qt.qml") || message.contains(".qml")))
        problems.append(message);
    if (previous)
        previous(type, context, message);
}

class TestAppViews : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppShellEnvironment> m_env;
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    QQuickWindow* window() const
    {
        return m_engine->rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    }
    // The texts drawn in the window.
    QStringList texts() const
    {
        QStringList out;
        collectTexts(window()->contentItem(), out);
        return out;
    }
    static void collectTexts(QQuickItem* item, QStringList& out)
    {
        if (!item->isVisible())
            return;
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty())
            out << text.toString();
        for (QQuickItem* child : item->childItems())
            collectTexts(child, out);
    }

private slots:
    void initTestCase() { previous = qInstallMessageHandler(collect); }
    void init()
    {
        m_env = std::make_unique<AppShellEnvironment>();
        problems.clear();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->load(QUrl(QStringLiteral("qrc:/Yarrowlet/app/Main.qml")));
        QVERIFY(window());
        settle();
    }
    void cleanup()
    {
        WindowPresenter::shared()->dismiss(false);
        WindowPresenter::shared()->setRootViewController(nullptr);
        settle();
        m_engine.reset();
        m_env.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void bootThenTabShell()
    {
        QCOMPARE(window()->width(), 375);
        QCOMPARE(window()->height(), 667);
        installConfig({{"tabMenu", tabMenu({1, 0, 1, 1})}});
        QObject owner;
        auto* boot = new ViewController(&owner);
        WindowPresenter::shared()->setRootViewController(boot);
        settle();
        QVERIFY(texts().contains(QStringLiteral("雅洛")));
        auto* main = new MainViewController(&owner);
        main->loadViewIfNeeded();
        WindowPresenter::shared()->setRootViewController(main);
        settle();
        const QStringList shown = texts();
        QVERIFY2(shown.contains(QStringLiteral("我的")), qPrintable(shown.join(',')));
        QVERIFY(!shown.contains(QStringLiteral("图片")));
        WindowPresenter::shared()->setRootViewController(nullptr);
        settle();
    }

    void welcomeGuide()
    {
        AppWelcomeView* guide = AppWelcomeView::showOverWindow();
        settle();
        QVERIFY(texts().contains(QStringLiteral("跳过")));
        guide->dismiss();
        QTRY_VERIFY(!Overlays::shared()->hasPopup(guide));
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    TestAppViews test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_appviews.moc"

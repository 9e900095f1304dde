#include "AppTestSupport.h"
#include "QmlWindowFixture.h"

#include "app/AppWelcomeView.h"
#include "app/ViewController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

// The shell's views in the app's own window: they load without a QML warning and show what the
// controllers hold.
class TestAppViews : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;

    QQuickWindow* window() const { return qml.window(); }
    static void settle() { QmlWindowFixture::settle(); }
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
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        qml.open(std::make_shared<AppShellEnvironment>(), QUrl(QStringLiteral("qrc:/Yarrowlet/app/Main.qml")));
        QVERIFY(window());
    }
    void cleanup()
    {
        qml.close();
        const QStringList& problems = QmlWindowFixture::qmlProblems();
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

QML_WINDOW_TEST_MAIN(TestAppViews)
#include "tst_appviews.moc"

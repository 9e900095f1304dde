/*
 * Tests the shell's views inside one window that QmlWindowFixture opens from Main.qml in init and
 * closes in cleanup; any QML problem collected since initTestCase fails the test there. The boot
 * test swaps the presenter's root from a plain ViewController to a MainViewController and reads
 * the texts drawn. The guide tests show AppWelcomeView over the window, then wait until Overlays
 * no longer holds it.
 */
#include "AppTestSupport.h"
#include "QmlWindowFixture.h"

#include "app/AppWelcomeView.h"
#include "app/ViewController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links in the statically built QML module so Main.qml can resolve its types.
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
    QStringList texts() const { return QmlWindowFixture::visibleTexts(window()->contentItem()); }

    // The welcome guide's pages are the ListView the drag test looks for.
    static QQuickItem* listView(QQuickItem* item)
    {
        return QmlWindowFixture::findItem(item, [](QQuickItem* candidate) {
            return candidate->inherits("QQuickListView");
        });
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
        // Checked after close, so warnings raised while the window is torn down also fail the
        // test.
        QVERIFY_NO_QML_PROBLEMS();
    }

    void bootThenTabShell()
    {
        QCOMPARE(window()->width(), 375);
        QCOMPARE(window()->height(), 667);
        // The tabs shown follow this menu: the checks below expect 我的 drawn and 图片 not.
        installConfig({{"tabMenu", tabMenu({1, 0, 1, 1})}});
        QObject owner;
        auto* boot = new ViewController(&owner);
        WindowPresenter::shared()->setRootViewController(boot);
        settle();
        QVERIFY(texts().contains(QStringLiteral("雅洛")));
        // Runs before MainViewController is built, so tabs without a page get a placeholder.
        PlaceholderViewController::fillEmptyTabs();
        auto* main = new MainViewController(&owner);
        main->loadViewIfNeeded();
        WindowPresenter::shared()->setRootViewController(main);
        settle();
        const QStringList shown = texts();
        QVERIFY2(shown.contains(QStringLiteral("我的")), qPrintable(shown.join(',')));
        QVERIFY(!shown.contains(QStringLiteral("图片")));
        // Cleared before owner goes out of scope and deletes both controllers, so the presenter
        // never keeps a deleted root.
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

    // A mouse drag on the last page counts as far as the pointer went, not as far as the damped
    // pages followed it: more than 50 pt past the last page leaves the guide.
    void welcomeGuideLeavesByTheDragItself_data()
    {
        QTest::addColumn<int>("drag");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("40 px") << 40 << false;
        QTest::newRow("60 px") << 60 << true;
        QTest::newRow("120 px") << 120 << true;
    }
    void welcomeGuideLeavesByTheDragItself()
    {
        QFETCH(int, drag);
        QFETCH(bool, leaves);
        AppWelcomeView* guide = AppWelcomeView::showOverWindow();
        settle();
        QQuickItem* pages = listView(window()->contentItem());
        QVERIFY(pages);
        QVERIFY(QMetaObject::invokeMethod(pages, "positionViewAtEnd"));
        settle();
        // Pages are one window (375 pt) wide, so at the end contentX is 1125, three pages past the
        // first.
        QCOMPARE(pages->property("contentX").toDouble(), 375.0 * 3);

        QPoint at(300, 400);
        QTest::mousePress(window(), Qt::LeftButton, {}, at);
        // Moves of 5 px every 16 ms: drag 40 makes 8 moves and ends at x 260, under the 50 pt
        // limit; drag 60 makes 12 moves and ends at 240.
        for (int moved = 0; moved < drag; moved += 5) {
            at.rx() -= 5;
            QTest::mouseMove(window(), at, 16);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, at, 16);
        QCOMPARE(guide->leaving(), leaves ? AppWelcomeView::SlidingLeft : AppWelcomeView::Staying);
        if (leaves) {
            QTRY_VERIFY(!Overlays::shared()->hasPopup(guide));
        } else {
            // A staying guide is still up, so it is dismissed to leave no popup for the next row.
            guide->dismiss();
            QTRY_VERIFY(!Overlays::shared()->hasPopup(guide));
        }
    }
};

QML_WINDOW_TEST_MAIN(TestAppViews)
#include "tst_appviews.moc"

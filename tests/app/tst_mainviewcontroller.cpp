/*
 * Drives the main tab controller through its public calls and through notifications. It checks the
 * tab bar built from the configured tab list, what a first and a second tap on each tab do, the
 * login screen for logged-out users and after a login failure, jumps requested by index, and the
 * opening splash advert. Each test gets a fresh environment in init, installs a config and a login
 * state, then constructs the controller and loads its view; cleanup tears down the presenter, the
 * controller and the environment in that order. Tab roots are placeholders that count reloads and
 * repeated taps, and calls() folds those counters into one comparable string.
 */
#include "PlatformFakes.h"
#include "AppTestSupport.h"

#include "app/AppWelcomeView.h"
#include "apptools/PlaceholderViewController.h"
#include "core/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "signin/LoginViewController.h"
#include "ui/BaseNavigationController.h"

#include <QtTest>

class TestMainViewController : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppShellEnvironment> m_env;
    // Tests that build their controller without makeMain also store it here, so cleanup destroys
    // it before the environment.
    std::unique_ptr<MainViewController> m_main;

    // Installs the tab menu and the login flag before constructing the controller, then loads its
    // view so the tabs exist before a test taps; m_main keeps ownership of the returned pointer.
    MainViewController* makeMain(const QList<int>& shows, bool loggedIn = true)
    {
        installConfig({{"tabMenu", tabMenu(shows)}});
        UserManger::manger()->setAutoLogin(loggedIn);
        m_main = std::make_unique<MainViewController>();
        m_main->loadViewIfNeeded();
        return m_main.get();
    }
    static PlaceholderViewController* placeholder(BaseViewController* c)
    {
        // qobject_cast gives null for a missing tab or a root of another class, and calls() then
        // skips that tab.
        return qobject_cast<PlaceholderViewController*>(c);
    }
    // "h3" = three reloads of home, "p1" = one second tap of the member tab, ...
    QString calls() const
    {
        QStringList out;
        // For each tab, a reload count adds "tag reload xN" and a repeated-tap count adds "tag
        // again xN"; zero counts add nothing.
        auto add = [&](const char* tag, BaseViewController* c) {
            auto* p = placeholder(c);
            if (!p)
                return;
            if (p->reloadCount())
                out << QStringLiteral("%1 reload x%2").arg(QLatin1String(tag)).arg(p->reloadCount());
            if (p->tapAgainCount())
                out << QStringLiteral("%1 again x%2").arg(QLatin1String(tag)).arg(p->tapAgainCount());
        };
        // The order is fixed as home, image, task, profile, so two home reloads and one profile
        // repeat read "home reload x2, profile again x1", and no activity gives an empty string.
        add("home", m_main->home());
        add("image", m_main->imageList());
        add("task", m_main->task());
        add("profile", m_main->profile());
        return out.join(QLatin1String(", "));
    }
    static QString presentedTop()
    {
        BaseNavigationController* nav = WindowPresenter::shared()->presentedNavigation();
        // Empty when nothing is presented or the presented stack has no top, so a comparison with
        // a class name then fails instead of dereferencing null.
        return nav && nav->topViewController() ? QString::fromLatin1(nav->topViewController()->metaObject()->className())
                                              : QString();
    }

private slots:
    void init()
    {
        m_env = std::make_unique<AppShellEnvironment>();
        // Runs before any controller is built, so the tabs a test creates get placeholder roots
        // that calls() can read.
        PlaceholderViewController::fillEmptyTabs();
    }
    void cleanup()
    {
        // The presenter is reset first, then the controller, then the environment it was built in.
        WindowPresenter::resetForTests();
        m_main.reset();
        m_env.reset();
    }

    // Each shows entry switches one tab, in the order home, image, task, member; only the value 1
    // shows a tab, and entries past the fourth are ignored.
    void buildsTabsFromTheList_data()
    {
        QTest::addColumn<QList<int>>("shows");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<bool>("hasImageList");
        QTest::newRow("all four") << QList<int>{1, 1, 1, 1} << QStringList{"首页", "图片", "任务", "我的"} << true;
        QTest::newRow("image hidden") << QList<int>{1, 0, 1, 1} << QStringList{"首页", "任务", "我的"} << false;
        QTest::newRow("task hidden") << QList<int>{1, 1, 0, 1} << QStringList{"首页", "图片", "我的"} << true;
        QTest::newRow("two") << QList<int>{1, 0, 0, 1} << QStringList{"首页", "我的"} << false;
        QTest::newRow("fifth entry ignored") << QList<int>{1, 1, 1, 1, 1} << QStringList{"首页", "图片", "任务", "我的"} << true;
        // With {1, 2, 1}, the 2 hides the image tab and the absent fourth entry hides the member
        // tab, which leaves home and task.
        QTest::newRow("show 2 is not shown") << QList<int>{1, 2, 1} << QStringList{"首页", "任务"} << false;
    }
    void buildsTabsFromTheList()
    {
        QFETCH(QList<int>, shows);
        QFETCH(QStringList, titles);
        QFETCH(bool, hasImageList);
        MainViewController* main = makeMain(shows);
        QCOMPARE(main->tabTitles(), titles);
        QCOMPARE(main->tabCount(), titles.size());
        QCOMPARE(main->imageList() != nullptr, hasImageList);
        // A new controller starts on the first tab with the marker at the left edge.
        QCOMPARE(main->selectedIndex(), 0);
        QCOMPARE(main->markerLeft(), 0.0);
        // The marker is one tab wide: a quarter of the view width with four tabs, a half with two.
        QCOMPARE(main->markerWidth(), main->viewWidth() / titles.size());
        // The image list's title is its entry's name; the member tab's title view is its own.
        if (hasImageList)
            QCOMPARE(main->imageList()->title(), QStringLiteral("图片"));
        // The member tab has no title image, while the home tab uses nav_logo.
        QVERIFY(main->profile()->titleImage().isEmpty());
        QCOMPARE(main->home()->titleImage(), QStringLiteral("nav_logo"));
    }

    void emptyTabListIsHarmless()
    {
        // With no tabs the marker width is 0 rather than a division by zero, and a tap or a jump
        // on index 0 then changes nothing.
        MainViewController* main = makeMain({});
        QCOMPARE(main->tabCount(), 0);
        QCOMPARE(main->markerWidth(), 0.0);
        main->tabTapped(0);
        main->jumpToIndex(0);
        QCOMPARE(main->markerLeft(), 0.0);
        QCOMPARE(calls(), QString());
    }

    void secondTapReloads_data()
    {
        // tab is a position among the shown tabs, not an entry of shows: with {1, 0, 1, 1},
        // position 1 is the task tab.
        QTest::addColumn<QList<int>>("shows");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("expected");
        const QList<int> all{1, 1, 1, 1};
        QTest::newRow("4 tabs, home") << all << 0 << "home reload x1";
        QTest::newRow("4 tabs, image") << all << 1 << "image reload x1";
        QTest::newRow("4 tabs, task") << all << 2 << "task reload x1";
        QTest::newRow("4 tabs, member") << all << 3 << "profile again x1";
        const QList<int> noImage{1, 0, 1, 1};
        QTest::newRow("home task member, task") << noImage << 1 << "task reload x1";
        QTest::newRow("home task member, member") << noImage << 2 << "profile again x1";
        const QList<int> noTask{1, 1, 0, 1};
        QTest::newRow("home image member, image") << noTask << 1 << "image reload x1";
        QTest::newRow("home image member, member") << noTask << 2 << "profile again x1";
        const QList<int> two{1, 0, 0, 1};
        // With only home and member shown, a second tap on position 1 reloads the task page
        // instead of counting a repeat on the profile.
        QTest::newRow("home member, member reloads the task page") << two << 1 << "task reload x1";
    }
    void secondTapReloads()
    {
        QFETCH(QList<int>, shows);
        QFETCH(int, tab);
        QFETCH(QString, expected);
        MainViewController* main = makeMain(shows);
        main->tabTapped(tab);
        // Index 0 is already selected, so its first tap is already a second tap and reloads home;
        // the empty check only holds for other tabs.
        if (tab != 0)
            QCOMPARE(calls(), QString()); // a first tap only selects
        QCOMPARE(main->selectedIndex(), tab);
        // The marker moves to the tapped position, so tab 2 of four sits at twice the marker
        // width.
        QCOMPARE(main->markerLeft(), main->markerWidth() * tab);
        main->tabTapped(tab);
        // Two taps on home reload it twice, hence the fixed "home reload x2" for tab 0.
        QCOMPARE(calls(), tab == 0 ? QStringLiteral("home reload x2") : expected);
    }

    void loggedOutTapsShowLogin_data()
    {
        QTest::addColumn<QList<int>>("shows");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("login");
        // login says whether a tap made while logged out presents the login screen; in these rows,
        // only the first tab of the home and member layout is reached without it.
        QTest::newRow("three tabs, first") << QList<int>{1, 0, 1, 1} << 0 << true;
        QTest::newRow("three tabs, second") << QList<int>{1, 0, 1, 1} << 1 << true;
        QTest::newRow("two tabs, first") << QList<int>{1, 0, 0, 1} << 0 << false;
        QTest::newRow("two tabs, last") << QList<int>{1, 0, 0, 1} << 1 << true;
        QTest::newRow("one tab") << QList<int>{1} << 0 << true;
    }
    void loggedOutTapsShowLogin()
    {
        QFETCH(QList<int>, shows);
        QFETCH(int, tab);
        QFETCH(bool, login);
        MainViewController* main = makeMain(shows, false);
        main->tabTapped(tab);
        QCOMPARE(presentedTop() == QLatin1String("LoginViewController"), login);
        // When login is presented, the selection stays on the first tab; otherwise it moves to the
        // tapped one.
        QCOMPARE(main->selectedIndex(), login ? 0 : tab);
        QCOMPARE(main->markerLeft(), main->markerWidth() * main->selectedIndex());
        QCOMPARE(calls(), QString()); // logged out, nothing reloads
    }

    void loginFailedPresentsLoginOnce()
    {
        MainViewController* main = makeMain({1, 1, 1, 1});
        // Tab 2 is selected first, so the later reset to tab 0 can be seen.
        main->tabTapped(2);
        NotificationCenter::defaultCenter()->post(QStringLiteral("login_failed"));
        NotificationCenter::defaultCenter()->post(QStringLiteral("login_failed"));
        // The notification is not handled inside post, so nothing is presented yet; QTRY_COMPARE
        // then spins the event loop until login is on top.
        QVERIFY(WindowPresenter::shared()->presentedNavigation() == nullptr); // delivered later
        QTRY_COMPARE(presentedTop(), QStringLiteral("LoginViewController"));
        // Lets any delivery still queued from the second post run, so a second login pushed onto
        // the stack would show in the depth.
        QCoreApplication::processEvents();
        // Depth 1 shows that two failures in a row present a single login screen.
        QCOMPARE(WindowPresenter::shared()->presentedNavigation()->depth(), 1);
        QCOMPARE(main->selectedIndex(), 0);
        QCOMPARE(main->markerLeft(), 0.0);
        // A failure also clears auto-login and opens login without the register flag.
        QVERIFY(!UserManger::manger()->isAutoLogin());
        auto* login = qobject_cast<LoginViewController*>(WindowPresenter::shared()->presentedNavigation()->topViewController());
        QVERIFY(!login->gotoRegister());
    }

    void loginToRegisterOpensSignUp()
    {
        makeMain({1, 1, 1, 1});
        // No tab is tapped: the notification alone presents login, with the register flag set on
        // the root of the presented stack.
        NotificationCenter::defaultCenter()->post(QStringLiteral("login_to_register"));
        QTRY_VERIFY(WindowPresenter::shared()->presentedNavigation() != nullptr);
        auto* login = qobject_cast<LoginViewController*>(WindowPresenter::shared()->presentedNavigation()->viewControllers().first());
        QVERIFY(login->gotoRegister());
    }

    void jumpToIndex_data()
    {
        // The notification's object is the index; only integers inside the tab range move the
        // selection, and anything else leaves it on tab 1, where the test's tap put it.
        QTest::addColumn<QVariant>("object");
        QTest::addColumn<int>("selected");
        QTest::newRow("in range") << QVariant(2) << 2;
        QTest::newRow("last") << QVariant(qlonglong(3)) << 3;
        QTest::newRow("past the end") << QVariant(4) << 1;
        QTest::newRow("minus one") << QVariant(-1) << 1;
        // Text holding a number is not converted to an index.
        QTest::newRow("text") << QVariant(QStringLiteral("2")) << 1;
        QTest::newRow("nothing") << QVariant() << 1;
    }
    void jumpToIndex()
    {
        QFETCH(QVariant, object);
        QFETCH(int, selected);
        MainViewController* main = makeMain({1, 1, 1, 1});
        main->tabTapped(1);
        // js_bridge carries the index as its object, and delivery is queued, so the queue is
        // flushed before checking.
        NotificationCenter::defaultCenter()->post(QStringLiteral("js_bridge"), object);
        flushQueuedDeliveries();
        QCOMPARE(main->selectedIndex(), selected);
        QCOMPARE(main->markerLeft(), main->markerWidth() * selected);
        // Jumping is no tap: nothing reloads, no login test.
        QCOMPARE(calls(), QString());
    }

    void jumpThenTapCountsAsSecondTap()
    {
        MainViewController* main = makeMain({1, 1, 1, 1});
        // A jump to the member tab selects it as a tap would, so the tap that follows counts as a
        // second tap and adds one repeat on the profile.
        main->jumpToIndex(3);
        main->tabTapped(3);
        QCOMPARE(calls(), QStringLiteral("profile again x1"));
    }

    void splashAdNeedsSeenGuideAndOpenSlot_data()
    {
        // The advert needs all three: the guide marked as seen for the current version, the slot
        // switched on, and a non-empty slot id.
        QTest::addColumn<bool>("seen");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first start of the version") << false << true << "slot-1" << false;
        QTest::newRow("slot off") << true << false << "slot-1" << false;
        QTest::newRow("no slot id") << true << true << "" << false;
        QTest::newRow("shown") << true << true << "slot-1" << true;
    }
    void splashAdNeedsSeenGuideAndOpenSlot()
    {
        QFETCH(bool, seen);
        QFETCH(bool, open);
        QFETCH(QString, slot);
        QFETCH(bool, shown);
        // Storing the current AKU under the seen key marks the guide as seen for this version;
        // without it the row counts as a first start.
        if (seen)
            UserDefaults::standard().setObject(QString::fromLatin1(AppWelcomeView::seenValue), ConfigManger::manger()->AKU());
        // The advert settings must be part of the config before construction, so this test
        // installs the config itself instead of using makeMain.
        installConfig({{"tabMenu", tabMenu({1, 1, 1, 1})},
                       {"adOpenScreen", QJsonObject{{"isOpen", open}, {"adPositionId", slot}}}});
        m_main = std::make_unique<MainViewController>();
        m_main->loadViewIfNeeded();
        QCOMPARE(m_main->splashVisible(), shown);
        // The environment's fake advert exists only when the controller asked for one.
        QCOMPARE(m_env->splash != nullptr, shown);
        if (shown) {
            QCOMPARE(m_env->splash->slotId, slot);
            // The advert runs a five-second countdown over the boot_750x1334 image.
            QCOMPARE(m_env->splash->countdownSeconds, 5);
            QCOMPARE(m_main->splashImage(), QStringLiteral("boot_750x1334"));
        }
    }

    void splashAdReports_data()
    {
        // Each report ends the splash; only a close keeps the advert object, while a failure or
        // the end of the countdown drops it.
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("adKept");
        QTest::newRow("failed") << "failed" << false;
        QTest::newRow("count-down over") << "countdown" << false;
        QTest::newRow("closed") << "closed" << true;
    }
    void splashAdReports()
    {
        QFETCH(QString, report);
        QFETCH(bool, adKept);
        UserDefaults::standard().setObject(QString::fromLatin1(AppWelcomeView::seenValue), ConfigManger::manger()->AKU());
        installConfig({{"tabMenu", tabMenu({1, 1, 1, 1})},
                       {"adOpenScreen", QJsonObject{{"isOpen", true}, {"adPositionId", "slot-1"}}}});
        m_main = std::make_unique<MainViewController>();
        m_main->loadViewIfNeeded();
        FakeSplashAd* ad = m_env->splash;
        emit ad->shown();
        QVERIFY(m_main->splashVisible());
        QVERIFY(!m_main->splashFading());
        // A click opens the advert once without ending the splash.
        emit ad->clicked();
        QCOMPARE(ad->openCount, 1);
        if (report == QLatin1String("failed"))
            emit ad->failed(QStringLiteral("none"));
        else if (report == QLatin1String("countdown"))
            emit ad->countdownFinished();
        else
            emit ad->closed();
        // Any of the three reports starts the fade.
        QVERIFY(m_main->splashFading());
        QCOMPARE(m_main->splashAd() != nullptr, adKept);
        // The fade takes time, so the test waits for the splash to disappear.
        QTRY_VERIFY(!m_main->splashVisible());
    }
};

QTEST_MAIN(TestMainViewController)
#include "tst_mainviewcontroller.moc"

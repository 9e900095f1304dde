// The task page: its mission address, the pull-down, the back item through the page history,
// the login reload and what it does when the tab is tapped again.

#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "platform/BundleInfo.h"
#include "task/TaskDetailViewController.h"
#include "ui/BaseNavigationController.h"

#include <QSignalSpy>
#include <QtTest>

class TestTaskDetail : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<ServiceDouble> service;
    std::unique_ptr<BaseNavigationController> tab;

    QString mission() const { return service->url().resolved(QUrl("h5/task.html")).toString(); }

    void signIn(const QString& token)
    {
        storeMember(token);
        UserManger::manger()->setAutoLogin(true);
    }
    // The task tab's stack with the page at its root, on screen.
    TaskDetailViewController* openTab(bool onScreen = true)
    {
        auto* page = new TaskDetailViewController;
        tab = std::make_unique<BaseNavigationController>(page);
        page->loadViewIfNeeded();
        if (onScreen) {
            tab->stackWillAppear(false);
            tab->stackDidAppear(false);
        }
        return page;
    }

private slots:
    void init()
    {
        AppStateTest::init();
        service = ServiceDouble::startedForApp();
        QVERIFY(service);
        installConfig(QJsonObject{{"missionUrl", mission()}});
    }
    void cleanup()
    {
        tab.reset();
        service.reset();
        AppStateTest::cleanup();
    }

    void missionAddress_data()
    {
        QTest::addColumn<QString>("missionUrl");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("expected");
        QTest::newRow("channel 100, 2.1.3, token T") << "MISSION" << "com.plumHollow.Yarrowlet"
                                                    << "MISSION?v=100&dtu=20103#T";
        QTest::newRow("in-house channel 101") << "MISSION" << "com.plumHollow.inHouse" << "MISSION?v=101&dtu=20103#T";
        QTest::newRow("the token stays home") << "https://elsewhere.example.net/task.html" << "com.plumHollow.Yarrowlet"
                                              << "https://elsewhere.example.net/task.html?v=100&dtu=20103";
        QTest::newRow("not on plain http elsewhere")
            << "http://evil.example.net/task.html" << "com.plumHollow.Yarrowlet"
            << "http://evil.example.net/task.html?v=100&dtu=20103";
    }
    void missionAddress()
    {
        QFETCH(QString, missionUrl);
        QFETCH(QString, bundle);
        QFETCH(QString, expected);
        missionUrl.replace(QStringLiteral("MISSION"), mission());
        expected.replace(QStringLiteral("MISSION"), mission());
        BundleInfo info = BundleInfo::builtIn();
        info.bundleIdentifier = bundle;
        info.shortVersion = QStringLiteral("2.1.3");
        BundleInfo::setCurrent(info);
        installConfig(QJsonObject{{"missionUrl", missionUrl}});
        signIn(QStringLiteral("T"));
        QCOMPARE(TaskDetailViewController::missionPageUrl(), expected);
    }

    void loadsOnlyForAMember()
    {
        TaskDetailViewController* loggedOut = openTab();
        QVERIFY(loggedOut->requestUrl().isEmpty());

        signIn(QStringLiteral("T1"));
        TaskDetailViewController* page = openTab();
        QCOMPARE(page->requestUrl().toString(), mission() + "?v=100&dtu=20103#T1");
        QVERIFY(page->titleImage().isEmpty()); // the tab shell gives it its logo
    }

    // A login while the tab is away: the next time it is on screen the page loads with the new
    // token, after half a second.
    void loginReloadsWhenTheTabComesBack()
    {
        signIn(QStringLiteral("OLD"));
        TaskDetailViewController* page = openTab();
        tab->stackWillDisappear(false);
        tab->stackDidDisappear(false);
        signIn(QStringLiteral("NEW"));
        Utilities::postNotification(QStringLiteral("reload_task_list"));
        QTRY_VERIFY(page->isJustLogin());
        QCOMPARE(page->url(), mission() + "?v=100&dtu=20103#NEW");
        QSignalSpy loads(page, &BaseWebController::loadRequested);
        QVERIFY(!page->loginLoadTimer().isActive());

        tab->stackWillAppear(false);
        tab->stackDidAppear(false);
        QVERIFY(!page->isJustLogin());
        QVERIFY(page->loginLoadTimer().isActive());
        QCOMPARE(page->loginLoadTimer().interval(), 500);
        QCOMPARE(loads.count(), 0);
        page->loginLoadDue();
        QCOMPARE(loads.count(), 1);
        QCOMPARE(page->requestUrl().fragment(), QStringLiteral("NEW"));
    }

    // The pull-down reloads a page reached away from the mission page and loads the mission page
    // itself again; its header ends after one second whatever the page does.
    void pulldown_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("canGoBack");
        QTest::addColumn<QString>("does");
        QTest::newRow("away from the mission page") << "h5/task_detail.html" << true << "reload";
        QTest::newRow("on the mission page") << "MISSION" << true << "load";
        QTest::newRow("no history") << "h5/task_detail.html" << false << "load";
    }
    void pulldown()
    {
        QFETCH(QString, page);
        QFETCH(bool, canGoBack);
        QFETCH(QString, does);
        signIn(QStringLiteral("T"));
        TaskDetailViewController* task = openTab();
        const QUrl shown = page == u"MISSION" ? QUrl(task->url()) : service->url().resolved(QUrl(page));
        task->pageStateChanged(shown, canGoBack);
        QSignalSpy loads(task, &BaseWebController::loadRequested);
        QSignalSpy reloads(task, &BaseWebController::reloadRequested);

        task->beginRefreshing();
        QVERIFY(task->pull()->refreshing());
        QCOMPARE(does == u"reload" ? reloads.count() : loads.count(), 1);
        QCOMPARE(does == u"reload" ? loads.count() : reloads.count(), 0);
        QVERIFY(task->pull()->refreshEndTimer().isActive());
        QCOMPARE(task->pull()->refreshEndTimer().interval(), 1000);
        task->pull()->endRefreshing();
        QVERIFY(!task->pull()->refreshing());
    }

    // Wheel turns that pull beyond the header's distance (55 pt) refresh the page once the wheel
    // rests; a scroll between them starts the count again, and a refresh under way is not
    // started twice.
    void wheelPullStartsTheRefresh()
    {
        signIn(QStringLiteral("T"));
        TaskDetailViewController* task = openTab();
        QSignalSpy loads(task, &BaseWebController::loadRequested);
        task->wheelTurned(true, 120);
        task->wheelTurned(false, 120); // the page scrolled
        task->wheelTurned(true, 180);
        task->pull()->rest();
        QVERIFY(!task->pull()->refreshing());
        task->wheelTurned(true, 120);
        task->wheelTurned(true, 120);
        QCOMPARE(loads.count(), 0); // not before the release
        task->pull()->rest();
        QVERIFY(task->pull()->refreshing());
        QCOMPARE(loads.count(), 1);

        task->wheelTurned(true, 480);
        task->pull()->rest();
        QCOMPARE(loads.count(), 1);
    }

    // The back item shows while the page can go back from a page other than the mission page.
    void backItem()
    {
        signIn(QStringLiteral("T"));
        TaskDetailViewController* task = openTab();
        QSignalSpy back(task, &BaseWebController::goBackRequested);
        task->pageStateChanged(service->url().resolved(QUrl("h5/task_detail.html")), true);
        task->webViewDidFinishLoad(QStringLiteral("任务详情"));
        QVERIFY(task->showBack());
        task->backItemTapped();
        QCOMPARE(back.count(), 1);

        task->pageStateChanged(QUrl(task->url()), true);
        task->webViewDidFinishLoad(QStringLiteral("任务大厅"));
        QVERIFY(!task->showBack());
        QVERIFY(task->leftTextItem().isEmpty()); // never "关闭"

        task->pageStateChanged(QUrl(task->url()), false);
        task->pop();
        QCOMPARE(back.count(), 1);
        QVERIFY(!task->showBack());

        // A page restored from the history reports no finished load: the item follows anyway.
        task->pageStateChanged(service->url().resolved(QUrl("h5/app_ok.html")), true);
        QVERIFY(task->showBack());
        task->pageStateChanged(QUrl(task->url()), false);
        QVERIFY(!task->showBack());
    }

    // A second tap on the tab: back one page while it can, else a pull-down; leaving the tab
    // steps back one page.
    void tabTappedAgainAndLeaving()
    {
        signIn(QStringLiteral("T"));
        TaskDetailViewController* task = openTab();
        QSignalSpy back(task, &BaseWebController::goBackRequested);
        task->pageStateChanged(service->url().resolved(QUrl("h5/task_detail.html")), true);
        task->reload(QVariant());
        QCOMPARE(back.count(), 1);
        QVERIFY(!task->pull()->refreshing());

        tab->stackWillDisappear(false);
        QCOMPARE(back.count(), 2);

        task->pageStateChanged(QUrl(task->url()), false);
        task->reload(QVariant());
        QVERIFY(task->pull()->refreshing());
        QCOMPARE(back.count(), 2);
    }
};

QTEST_MAIN(TestTaskDetail)
#include "tst_taskdetail.moc"

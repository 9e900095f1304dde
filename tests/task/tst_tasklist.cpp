// The native mission list: the badge's count-down texts, the row colours, the sections built
// from an answer, the failures, the notice alert and the page a row opens.
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "model/AppConfig.h"
#include "task/MNoticeViewController.h"
#include "task/TaskDetailViewController.h"
#include "task/TaskListViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"

#include <QJsonArray>
#include <QtTest>

namespace {
// One mission record as the list answer carries it. The title is 任务 followed by the id, so rows
// can be told apart. joinExpire is the count-down in seconds. num 10 and joinNum 3 are what the
// surplus text works from.
QJsonObject mission(int id, int status, int joinExpire = 0)
{
    return QJsonObject{{"id", id}, {"status", status}, {"title", QStringLiteral("任务%1").arg(id)}, {"award", "2"},
                       {"num", 10}, {"joinNum", 3}, {"joinExpireTime", joinExpire}};
}
} // namespace

class TestTaskList : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<ServiceDouble> m_service;

    // A list screen on a stack, its first answer handled.
    std::unique_ptr<BaseNavigationController> listWith(const ScriptedAnswer& answer, TaskListViewController** out)
    {
        // The answer is set before the screen exists, so the first loadNew already meets it. The
        // answer arrives later, which is why callers wait with QTRY.
        m_service->setAnswer("api/mission/getMissionList", answer);
        auto* list = new TaskListViewController;
        auto nav = std::make_unique<BaseNavigationController>(list);
        list->loadViewIfNeeded();
        list->loadNew();
        *out = list;
        return nav;
    }
    // Gives one "title|right text|cell count" line per section, so a whole layout is checked with
    // a single QCOMPARE.
    static QStringList sectionTexts(const TaskListViewController* list)
    {
        QStringList out;
        for (const TaskSection* s : list->sections())
            out << s->title() + QLatin1Char('|') + s->rightText() + QLatin1Char('|') + QString::number(s->cells().size());
        return out;
    }

private slots:
    void init()
    {
        AppStateTest::init();
        m_service = ServiceDouble::startedForApp();
        QVERIFY(m_service);
        // The list's getMissionList requests go to this double, which gives the answers each test
        // sets.
        m_service->useAsApiUrl();
    }
    void cleanup()
    {
        m_service.reset();
        AppStateTest::cleanup();
    }

    // Traced example: 90061 = 86400 + 3600 + 60 + 1, giving 1天1时1分1秒. Once a larger unit shows,
    // the smaller ones show even at zero: 60 gives 1分0秒. A negative time gives no text.
    void countDownTexts_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59") << qint64(59) << "59秒";
        QTest::newRow("60") << qint64(60) << "1分0秒";
        QTest::newRow("3600") << qint64(3600) << "1时0分0秒";
        QTest::newRow("86400") << qint64(86400) << "1天0时0分0秒";
        QTest::newRow("90061") << qint64(90061) << "1天1时1分1秒";
        QTest::newRow("-1") << qint64(-1) << "";
    }
    void countDownTexts()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TaskPriceView::time(seconds), text);
    }

    // Status 1 counts down from joinExpireTime. refreshTime takes one second off (61 → 60, 1分1秒 →
    // 1分0秒). Status 2 shows the reward on red, and status 0 reads 审核中. Status 1 with a negative
    // time shows nothing.
    void badgeByStatus()
    {
        TaskPriceView badge;
        badge.update(makeRecord<Task>(mission(1, 1, 61)));
        QCOMPARE(badge.text(), QStringLiteral("进行中\n1分1秒"));
        QVERIFY(badge.counting());
        badge.refreshTime();
        QCOMPARE(badge.text(), QStringLiteral("进行中\n1分0秒"));
        QCOMPARE(badge.task().joinExpireTime, 60);
        badge.update(makeRecord<Task>(mission(2, 2)));
        QVERIFY(!badge.counting()); // another task stops the count-down
        QVERIFY(badge.showsReward());
        QCOMPARE(badge.background(), QColor(223, 52, 53));
        badge.update(makeRecord<Task>(mission(3, 0)));
        QCOMPARE(badge.text(), QStringLiteral("审核中"));
        badge.update(makeRecord<Task>(mission(4, 1, -5)));
        QCOMPARE(badge.text(), QString());

        // The surplus is num minus joinNum: 10 − 3 gives 剩7份.
        QCOMPARE(taskSurplusText(makeRecord<Task>(mission(5, 2))), QStringLiteral("剩7份"));
        // Status 9 has no colours, so the result is null. Status 4's tag colour is status 5's name
        // colour.
        QVERIFY(!taskCellColors(9));
        QCOMPARE(taskCellColors(4)->tag, taskCellColors(5)->name);
        QCOMPARE(taskCellColors(1)->tag, QColor(108, 210, 40));
    }

    void sectionsFromAnAnswer()
    {
        // QJsonObject sorts its keys, so the section order checked below comes from the screen,
        // not the answer. myJoinList becomes 进行中的任务, with joinMoney 1.5 shown as 1.50. openList
        // becomes 即将开始, where 14:30 is shown as 02:30 on a 12-hour clock. completeList becomes
        // 已完成, with its count.
        const QJsonObject list{{"completeList", QJsonArray{mission(1, 4), mission(2, 4)}},
                               {"myJoinList", QJsonArray{mission(3, 1, 100)}},
                               {"openList", QJsonArray{mission(4, 3)}},
                               {"joinMoney", "1.5"},
                               {"lastTimeStart", "2016-05-03 14:30:00"}};
        TaskListViewController* screen = nullptr;
        auto nav = listWith(ScriptedAnswer::envelope(0, {}, QJsonObject{{"list", list}}), &screen);
        QTRY_VERIFY(!screen->sections().isEmpty());
        QCOMPARE(sectionTexts(screen), (QStringList{"进行中的任务|任务价值1.50元|1", "即将开始|05-03 02:30 开启时间|1",
                                                    "已完成|2个任务|2"}));
        QVERIFY(!screen->emptyShown());
        QVERIFY(Recorded::alerts().isEmpty());
    }

    // A failed HTTP request shows the HUD's network error. An envelope with code 3 toasts the
    // server's own message.
    void failuresKeepTheRows_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("said");
        QTest::newRow("no answer") << ScriptedAnswer::httpError(500) << "error:当前网络不稳定，请稍后重试！";
        QTest::newRow("refused") << ScriptedAnswer::envelope(3, "请先登录") << "toast:请先登录";
    }
    void failuresKeepTheRows()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, said);
        TaskListViewController* screen = nullptr;
        // A first good answer gives one section, so the test can show that a failed reload leaves
        // it in place.
        auto nav = listWith(ScriptedAnswer::envelope(0, {}, QJsonObject{{"list", QJsonObject{{"startList", QJsonArray{mission(1, 2)}}}}}),
                            &screen);
        QTRY_COMPARE(screen->sections().size(), 1);
        m_service->setAnswer("api/mission/getMissionList", answer);
        // The HUD is cleared so that only this reload's events count.
        Recorded::resetHud();
        screen->loadNew();
        QTRY_VERIFY(!Recorded::hud().isEmpty() || !Recorded::toasts().isEmpty());
        // A single string from whichever channel spoke. A toast gets the "toast:" prefix. A HUD
        // event already carries its kind, as in "error:".
        const QString shown = Recorded::toasts().isEmpty() ? Recorded::lastHudEvent()
                                                            : QStringLiteral("toast:") + Recorded::lastToast();
        QCOMPARE(shown, said);
        QCOMPARE(screen->sections().size(), 1);
    }

    // An answer with no lists shows the empty view and still raises the joinMessage alert. The
    // alert is recorded as the message, an empty middle field and the button titles joined by
    // commas.
    void emptyAnswerAndNoticeAlert()
    {
        TaskListViewController* screen = nullptr;
        auto nav = listWith(ScriptedAnswer::envelope(0, {}, QJsonObject{{"list", QJsonObject{{"joinMessage", "有新消息"}}}}),
                            &screen);
        QTRY_COMPARE(Recorded::alerts().size(), 1);
        QVERIFY(screen->emptyShown());
        QCOMPARE(Recorded::alerts().first(), QStringLiteral("有新消息||取消,去看看"));
        // Button 1 is the second title, 去看看. It pushes the notice screen.
        Overlays::shared()->tapButton(1);
        auto* notice = qobject_cast<MNoticeViewController*>(nav->topViewController());
        QVERIFY(notice);
        QCOMPARE(notice->title(), QStringLiteral("消息中心"));
    }

    // The tapped row's page starts from the configured missionUrl and adds the mission's id, here
    // 8.
    void rowOpensItsMissionPage()
    {
        AppConfig config = ConfigManger::manger()->config();
        // The mission address points at the double, so the pushed page's url can be compared with
        // it.
        config.missionUrl = m_service->url().resolved(QUrl(QStringLiteral("h5/task.html"))).toString();
        ConfigManger::manger()->setConfig(config);
        TaskListViewController* screen = nullptr;
        auto nav = listWith(ScriptedAnswer::envelope(0, {}, QJsonObject{{"list", QJsonObject{{"startList", QJsonArray{mission(8, 2)}}}}}),
                            &screen);
        QTRY_COMPARE(screen->sections().size(), 1);
        screen->rowTapped(0, 0);
        auto* page = qobject_cast<TaskDetailViewController*>(nav->topViewController());
        QVERIFY(page);
        page->loadViewIfNeeded();
        // The page keeps the mission's address when its view loads.
        QVERIFY(page->url().startsWith(config.missionUrl + QStringLiteral("?id=8#")));
    }
};

QTEST_MAIN(TestTaskList)
#include "tst_tasklist.moc"

// The member centre's pages: income details, withdrawal records and their pop-up, the
// withdrawal page's commands and the income ranking, against the in-process sandbox (and the
// service double where an answer must be scripted).
#include "MemberTestSupport.h"
#include "Recorded.h"
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "SandboxServer.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/UserRankViewController.h"
#include "member/WithdrawPageBridge.h"
#include "member/WithdrawWebViewController.h"
#include "model/MemberRecords.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"

#include <QJsonArray>
#include <QtTest>

#include <memory>

using WithdrawPageBridge::Command;

using MemberTest::roleValue;

namespace {
// Collects the record ids in row order, so a list can be compared before and after an action.
QStringList ids(const TypedPagedListModel<CashRecord>* model)
{
    QStringList list;
    for (const CashRecord& record : model->rows())
        list.append(record.id);
    return list;
}
} // namespace

class TestMemberPages : public AppStateTest
{
    Q_OBJECT

    std::unique_ptr<SandboxServer> sandbox;

    void signIn() { QVERIFY(MemberTest::signIn()); }

    // A screen on a navigation stack of its own, loaded.
    template <class Screen>
    Screen* open(Screen* screen, BaseNavigationController& navigation)
    {
        // Pushes the screen without animation and then loads its view, so its first request is
        // already under way on return.
        navigation.pushViewController(screen, false);
        screen->loadViewIfNeeded();
        return screen;
    }

private slots:
    void init()
    {
        AppStateTest::init();
        // Each test gets a fresh sandbox, so request logs and paging start over.
        sandbox = startSandboxForApp();
        QVERIFY(sandbox);
    }

    void cleanup()
    {
        sandbox.reset();
        AppStateTest::cleanup();
    }

    void moneyTexts_data()
    {
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("signed");
        QTest::addColumn<QString>("yuan");
        QTest::newRow("negative") << "-5.00" << "-5.00" << "￥-5.00";
        QTest::newRow("positive") << "5.00" << "+5.00" << "￥5.00";
        // moneyText only prefixes '+' when there is no leading '-', and keeps the text as given.
        // yuan parses a number and formats two decimals: "12.5" gives "+12.5" and "￥12.50".
        QTest::newRow("zero") << "0" << "+0" << "￥0.00";
        // Text that is not a number still gets its '+', while the yuan form falls back to 0.00.
        QTest::newRow("not a number") << "abc" << "+abc" << "￥0.00";
        QTest::newRow("one decimal") << "12.5" << "+12.5" << "￥12.50";
        QTest::newRow("empty") << "" << "+" << "￥0.00";
    }
    void moneyTexts()
    {
        QFETCH(QString, money);
        QTEST(CashDetail::moneyText(money), "signed");
        QTEST(MoneyText::yuan(money), "yuan");
    }

    void withdrawStatusTable_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("cancellable");
        QTest::newRow("queued") << "0" << "排队中" << "排队中" << 1 << true;
        // An empty or unreadable status is treated like "0": queued, and still cancellable.
        QTest::newRow("missing counts as queued") << "" << "排队中" << "排队中" << 1 << true;
        QTest::newRow("odd text counts as queued") << "x" << "排队中" << "排队中" << 1 << true;
        QTest::newRow("running") << "1" << "处理中" << "处理中" << 2 << true;
        QTest::newRow("paid") << "2" << "已到账" << "已到账" << 0 << false;
        QTest::newRow("failed") << "3" << "提现失败" << "提现失败" << 2 << false;
        QTest::newRow("refused") << "-2" << "提现失败" << "提现失败" << 2 << false;
        // The row reads as cancelled by the user, but the pop-up for it uses the failure title and
        // type 2.
        QTest::newRow("cancelled reads failed in its pop-up") << "-1" << "用户取消" << "提现失败" << 2 << false;
        // A status outside the table is unknown, and all its texts are empty.
        QTest::newRow("outside the table") << "5" << "" << "" << 0 << false;
    }
    void withdrawStatusTable()
    {
        QFETCH(QString, status);
        QFETCH(QString, row);
        const WithdrawStatus meaning = WithdrawStatus::of(status);
        QCOMPARE(meaning.rowText, row);
        // Known exactly when the row text is non-empty, checked on every row.
        QCOMPARE(meaning.known, !row.isEmpty());
        QTEST(meaning.alertTitle, "title");
        QTEST(meaning.alertType, "type");
        QTEST(meaning.cancellable, "cancellable");
    }

    // The page's command table, and the shared rule of who may send a command: the main frame
    // of a page of the withdrawal page's own origin, not through a redirect.
    void withdrawalCommands_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("text");
        const QString base = QStringLiteral("http://127.0.0.1:9/h5/");
        QTest::newRow("login") << base + "view?target=login" << "page" << int(Command::Login) << "";
        QTest::newRow("record with UTF-8 text")
            << base + "view?target=showRecord&alert=%E6%88%90%E5%8A%9F" << "page" << int(Command::ShowRecord) << "成功";
        // The text runs from the first "alert=" up to the next one, so here it is "ok&".
        QTest::newRow("record text up to a second alert=")
            << base + "view?target=showRecord&alert=ok&alert=more" << "page" << int(Command::ShowRecord) << "ok&";
        QTest::newRow("record without alert= is not run")
            << base + "view?target=showRecord" << "page" << int(Command::Ignore) << "";
        // A login target anywhere in the URL takes precedence over showRecord.
        QTest::newRow("login wins over a record")
            << base + "view?target=showRecord&alert=x&view?target=login" << "page" << int(Command::Login) << "";
        // The percent-encoded UTF-8 between the first two '=' signs is decoded into the expected
        // text.
        QTest::newRow("message between the first two =")
            << base + "message?alert=%E4%BD%99%E9%A2%9D=" << "page" << int(Command::Message) << "余额";
        QTest::newRow("message without = is not run") << base + "message?alert" << "page" << int(Command::Ignore) << "";
        QTest::newRow("another target loads") << base + "view?target=home" << "page" << int(Command::Load) << "";
        // A plain page is loaded whatever origin the current page has; only commands are
        // restricted.
        QTest::newRow("a plain page loads, from anywhere") << base + "cash.html" << "other origin" << int(Command::Load) << "";
        QTest::newRow("login from another origin is dropped")
            << base + "view?target=login" << "other origin" << int(Command::Ignore) << "";
        QTest::newRow("record from a frame is dropped")
            << base + "view?target=showRecord&alert=x" << "frame" << int(Command::Ignore) << "";
        QTest::newRow("message through a redirect is dropped")
            << base + "message?alert=x=" << "redirect" << int(Command::Ignore) << "";
        // With no page URL there is no origin to match, so the command is dropped.
        QTest::newRow("login before any page is dropped")
            << base + "view?target=login" << "no page" << int(Command::Ignore) << "";
    }
    void withdrawalCommands()
    {
        QFETCH(QString, url);
        QFETCH(QString, from);
        // The page opened here is on port 9; the "other origin" row differs only in port 10.
        const QUrl opened(QStringLiteral("http://127.0.0.1:9/h5/cash.html#token"));
        WebPageBridge::Navigation navigation;
        navigation.url = QUrl(url);
        navigation.type = from == u"redirect" ? BaseWebController::RedirectNavigation
                                              : BaseWebController::LinkClickedNavigation;
        // Only the "frame" row comes from a subframe.
        navigation.mainFrame = from != u"frame";
        navigation.pageUrl = from == u"other origin" ? QUrl(QStringLiteral("http://127.0.0.1:10/h5/cash.html"))
                             : from == u"no page"    ? QUrl()
                                                     : QUrl(QStringLiteral("http://127.0.0.1:9/h5/cash.html"));
        const WithdrawPageBridge::Decision decision = WithdrawPageBridge::decide(navigation, opened);
        QTEST(int(decision.command), "command");
        QTEST(decision.text, "text");
        // loads() holds exactly for the Load command.
        QCOMPARE(decision.loads(), decision.command == Command::Load);
    }

    // Refresh replaces, load-more appends, an empty next page ends the list, a refresh clears
    // the end; the rows show the signed amounts.
    void incomeDetailsPage()
    {
        signIn();
        auto* screen = new CashDetailViewController;
        BaseNavigationController navigation(screen);
        screen->loadViewIfNeeded();
        QCOMPARE(screen->title(), QStringLiteral("收入明细"));
        QVERIFY(!screen->bannerShown());
        PagedListModel* list = screen->list();
        // The sandbox serves ten rows on the first page.
        QTRY_COMPARE(list->count(), 10);
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        // The last logged request is the first page's.
        const SandboxRequest first = sandbox->requests().last();
        QCOMPARE(first.path, QStringLiteral("api/journal/getMemberIncome"));
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.value(QStringLiteral("page")), QStringLiteral("1"));
        QCOMPARE(first.value(QStringLiteral("token")), UserManger::manger()->user().token);
        QCOMPARE(roleValue(list, 5, "moneyText").toString(), QStringLiteral("-5.00"));
        QCOMPARE(roleValue(list, 0, "moneyText").toString(), QStringLiteral("+0.10"));
        // Pupil lines carry no thumbnail.
        QVERIFY(roleValue(list, 3, "imageUrl").toUrl().isEmpty());
        QVERIFY(!roleValue(list, 0, "imageUrl").toUrl().isEmpty());

        // Page 2 adds ten rows, page 3 adds five, and the empty page 4 sets atEnd with the count
        // left at 25.
        screen->loadMore();
        QTRY_COMPARE(list->count(), 20);
        screen->loadMore();
        QTRY_COMPARE(list->count(), 25);
        screen->loadMore();
        QTRY_VERIFY(list->atEnd());
        QCOMPARE(list->count(), 25);
        QCOMPARE(sandbox->requests().last().value(QStringLiteral("page")), QStringLiteral("4"));

        // A refresh asks for page 1 again, replaces the 25 rows with 10 and clears the end mark.
        screen->loadNew();
        QTRY_VERIFY(!list->loading());
        QCOMPARE(list->count(), 10);
        QVERIFY(!list->atEnd());
    }

    void incomeBannerFollowsTheSlot_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("shown");
        QTest::newRow("open with a slot") << true << "slot-1" << true;
        QTest::newRow("open without a slot") << true << "" << false;
        QTest::newRow("closed") << false << "slot-1" << false;
    }
    // The banner shows only when the slot is open and its id is non-empty.
    void incomeBannerFollowsTheSlot()
    {
        QFETCH(bool, open);
        QFETCH(QString, slot);
        AppConfig config = ConfigManger::manger()->config();
        config.memberIncomeAd.isOpen = open;
        config.memberIncomeAd.adPositionId = slot;
        ConfigManger::manger()->setConfig(config);
        CashDetailViewController screen;
        screen.loadViewIfNeeded();
        QTEST(screen.bannerShown(), "shown");
        // A banner object exists exactly when it is shown.
        QCOMPARE(screen.banner() != nullptr, screen.bannerShown());
    }

    // No answer: the income page says so, the records page stays silent; the rows stay either way.
    void failedLoadsKeepTheRows()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        // Both list endpoints answer HTTP 500.
        service.setAnswer(QStringLiteral("api/journal/getMemberIncome"), ScriptedAnswer::httpError(500));
        service.setAnswer(QStringLiteral("api/journal/getJournal"), ScriptedAnswer::httpError(500));
        CashDetailViewController income;
        income.loadViewIfNeeded();
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("当前网络不稳定，请稍后重试！"));
        QTRY_VERIFY(!StatusHud::shared()->isActive());

        Recorded::start();
        CashRecordViewController records;
        records.loadViewIfNeeded();
        // The records page ends its loading without a toast.
        QTRY_VERIFY(!records.list()->loading());
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        QVERIFY(Recorded::toasts().isEmpty());
        // A failed load does not show the empty-list text either.
        QVERIFY(!records.nullTipShown());
    }

    // A GET answered -126 never reaches the list; its spinner ends all the same.
    void loggedOutRankingEndsItsSpinner()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.setAnswer(QStringLiteral("api/member/getIncomeList"),
                           ScriptedAnswer::envelope(-126, QStringLiteral("登录已过期")));
        UserRankViewController screen;
        screen.loadViewIfNeeded();
        // The spinner starts synchronously with the request.
        QVERIFY(StatusHud::shared()->isActive());
        QTRY_VERIFY(!screen.list()->loading());
        // Although the -126 answer never reaches the list, the spinner still stops.
        QVERIFY(!StatusHud::shared()->isActive());
        QCOMPARE(screen.list()->count(), 0);
    }

    void ranking()
    {
        signIn();
        UserRankViewController screen;
        screen.loadViewIfNeeded();
        QCOMPARE(screen.title(), QStringLiteral("转客排行"));
        QTRY_COMPARE(screen.list()->count(), 10);
        const SandboxRequest request = sandbox->requests().last();
        QCOMPARE(request.method, QByteArray("GET"));
        // The ranking is a single GET with no page parameter.
        QVERIFY(!request.has(QStringLiteral("page")));
        QCOMPARE(roleValue(screen.list(), 0, "moneyText").toString(), QStringLiteral("￥980.50"));
        // One page only, so the list never asks for more.
        QVERIFY(!screen.list()->canFetchMore({}));
    }

    // An empty first page shows the empty-list text; rows hide it again.
    void recordsEmptyText()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        const QJsonObject empty{{QStringLiteral("page"), 1}, {QStringLiteral("list"), QJsonArray()}};
        const QJsonObject one{{QStringLiteral("page"), 1},
                              {QStringLiteral("list"), QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("7")}}}}};
        // Queued answers are served in order: the first load gets the empty page and the next load
        // gets one row.
        service.enqueue(QStringLiteral("api/journal/getJournal"), ScriptedAnswer::envelope(0, QString(), empty));
        service.enqueue(QStringLiteral("api/journal/getJournal"), ScriptedAnswer::envelope(0, QString(), one));
        CashRecordViewController screen;
        screen.loadViewIfNeeded();
        QTRY_VERIFY(screen.nullTipShown());
        // The refresh uses the second queued answer.
        screen.loadNew();
        QTRY_VERIFY(!screen.nullTipShown());
        QCOMPARE(screen.list()->count(), 1);
    }

    // Every status is listed; an unknown one opens nothing; a queued request is cancelled after
    // "继续" and the list reloads from page 1.
    void recordsPopUpAndCancel()
    {
        signIn();
        auto* screen = new CashRecordViewController;
        BaseNavigationController navigation(screen);
        screen->loadViewIfNeeded();
        QCOMPARE(screen->title(), QStringLiteral("雅洛提现记录"));
        auto* rows = screen->rows();
        QTRY_COMPARE(rows->count(), 10);
        // Row 5 carries status -1 and row 6 an unknown status, whose row text is empty.
        QCOMPARE(roleValue(rows, 5, "statusText").toString(), QStringLiteral("用户取消"));
        QCOMPARE(roleValue(rows, 6, "statusText").toString(), QString());
        QCOMPARE(roleValue(rows, 0, "amountText").toString(), QStringLiteral("￥25.00"));
        screen->loadMore();
        // Load-more adds five rows, giving 15.
        QTRY_COMPARE(rows->count(), 15);

        // One pop-up object is reused for every selection below.
        TXRecodAlertView* alert = screen->recordAlert();
        // An unknown status opens no pop-up.
        screen->didSelectRow(6); // status 5
        QVERIFY(!alert->shown());

        // A paid record is not cancellable, so its pop-up has no second button.
        screen->didSelectRow(2); // paid: one button
        QVERIFY(alert->shown());
        QCOMPARE(alert->titleText(), QStringLiteral("已到账"));
        QCOMPARE(alert->otherText(), QString());
        alert->cancel();
        QVERIFY(!alert->shown());
        // Closing the pop-up leaves no alert in the shared overlays.
        QCOMPARE(Overlays::shared()->alertCount(), 0);

        screen->didSelectRow(5); // cancelled by the member: a failure pop-up with its reason line
        QCOMPARE(alert->titleText(), QStringLiteral("提现失败"));
        QCOMPARE(alert->type(), 2);
        alert->dismiss();

        // Row 0 is queued and therefore cancellable.
        const QString queuedId = rows->at(0)->id;
        screen->didSelectRow(0);
        QCOMPARE(alert->otherText(), QStringLiteral("取消提现"));
        QCOMPARE(alert->lines().at(1), QStringLiteral("类型：支付宝"));
        // The second button asks for confirmation before anything is sent.
        alert->other();
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("取消提现"));
        Overlays::shared()->tapButton(0); // "取消": nothing is sent
        // No request was started, so no spinner is shown.
        QVERIFY(!StatusHud::shared()->isActive());

        screen->didSelectRow(0);
        alert->other();
        Overlays::shared()->tapButton(1); // "继续"
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("取消提现成功"));
        // After a successful cancel the list reloads from page 1, going from 15 rows back to 10.
        QTRY_COMPARE(rows->count(), 10);
        QTRY_VERIFY(!rows->loading());
        QCOMPARE(rows->at(0)->id, queuedId);
        // The same record stays on top, now with status -1.
        QCOMPARE(rows->at(0)->status, QStringLiteral("-1"));

        // A request that may no longer be cancelled keeps its status; the server says why.
        const QStringList before = ids(rows);
        // Row 2 is paid; the cancel is confirmed directly, without its pop-up, and the sandbox
        // refuses it.
        screen->applyCancleWithDraw(*rows->at(2));
        Overlays::shared()->tapButton(1);
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("该提现已无法取消"));
        QCOMPARE(ids(rows), before);
    }

    // The page's own commands: a finished withdrawal opens the records whose back item returns
    // to the root; a command from another host is neither run nor loaded.
    void withdrawalPageCommands()
    {
        signIn();
        auto* root = new CashRecordViewController;
        BaseNavigationController navigation(root);
        root->loadViewIfNeeded();
        const QString cash = sandbox->baseText() + QStringLiteral("/h5/cash.html#token");
        auto* page = open(new WithdrawWebViewController(cash), navigation);
        QCOMPARE(page->rightItemText(), QStringLiteral(" 提现记录"));
        // Sets the page currently shown, whose origin later commands are matched against.
        page->pageStateChanged(QUrl(cash), false);
        // The page's document answers whether it started a navigation, as the web view's would.
        bool byPage = false;
        // Each time the controller asks the page whether it started a navigation, it is answered
        // with the current value of byPage.
        const auto answerMarks = [&byPage](BaseWebController* web) {
            connect(web, &BaseWebController::markScriptRequested, web,
                    [web, &byPage](int requestId, const QString&) { web->scriptFinished(requestId, byPage); });
        };
        answerMarks(page);

        // A frame of another origin aiming a command at the whole page runs nothing.
        QVERIFY(!page->acceptNavigation(QUrl(sandbox->baseText() + "/h5/view?target=showRecord&alert=x"), BaseWebController::LinkClickedNavigation, true));
        QCOMPARE(Overlays::shared()->alertCount(), 0);
        byPage = true;

        const QUrl foreign(QStringLiteral("http://example.invalid/view?target=showRecord&alert=x"));
        // The page now shown is of another host, so a command from it is refused.
        page->pageStateChanged(QUrl(QStringLiteral("http://example.invalid/")), false);
        QVERIFY(!page->acceptNavigation(foreign, BaseWebController::LinkClickedNavigation, true));
        QCOMPARE(Overlays::shared()->alertCount(), 0);

        page->pageStateChanged(QUrl(cash), false);
        // Back on the cash page, but the last argument marks this navigation as not coming from
        // the main frame, so it is refused.
        QVERIFY(!page->acceptNavigation(QUrl(sandbox->baseText() + "/h5/view?target=showRecord&alert=x"), BaseWebController::LinkClickedNavigation, false));
        QCOMPARE(Overlays::shared()->alertCount(), 0);

        // A plain page of the same origin is loaded.
        QVERIFY(page->acceptNavigation(QUrl(sandbox->baseText() + "/h5/cash.html"), BaseWebController::LinkClickedNavigation, true));
        // A showRecord command is run, not loaded: it shows the decoded alert text with a single
        // button.
        QVERIFY(!page->acceptNavigation(
            QUrl(sandbox->baseText() + "/h5/view?target=showRecord&alert=%E6%88%90%E5%8A%9F"), BaseWebController::LinkClickedNavigation, true));
        QCOMPARE(Overlays::shared()->alertMessage(), QStringLiteral("成功"));
        QCOMPARE(Overlays::shared()->alertButtons(), QStringList{QStringLiteral("确定")});
        // Confirming the alert pushes the records screen with withdrawSuccess set.
        Overlays::shared()->tapButton(0);
        auto* records = qobject_cast<CashRecordViewController*>(navigation.topViewController());
        QVERIFY(records);
        QVERIFY(records->withdrawSuccess());
        records->pop();
        QCOMPARE(navigation.topViewController(), root);

        // The page asks to log in again: log out on return, back to the root.
        auto* again = open(new WithdrawWebViewController(cash), navigation);
        // The new page must be shown, and its answers wired, before it can send a command.
        again->pageStateChanged(QUrl(cash), false);
        answerMarks(again);
        QVERIFY(!again->acceptNavigation(QUrl(sandbox->baseText() + "/h5/view?target=login"), BaseWebController::LinkClickedNavigation, true));
        // The login command logs the member out and returns the navigation to the root.
        QVERIFY(UserManger::manger()->isExit());
        QCOMPARE(navigation.topViewController(), root);
    }
};

QTEST_MAIN(TestMemberPages)
#include "tst_memberpages.moc"

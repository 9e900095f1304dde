// The home feed's paging and reload rules against the service double.
#include "Recorded.h"
#include "HomeFixture.h"

#include "content/RewardPopup.h"
#include "core/ApiSessionClient.h"
#include "platform/UserDefaults.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>

using namespace homefixture;

namespace {
// A feed page fixture of tests/data, as the service answers it.
ScriptedAnswer fixture(const char* name)
{
    // The file's bytes go out unparsed under a JSON content type, so the page's parsing of them is
    // exercised in full.
    return ScriptedAnswer::raw(testData(QString::fromLatin1(name)), "application/json");
}

// Channel pairs are type id and title; types 0, 5 and 7 sit at positions 0, 1 and 2, so an answer
// of type 7 maps to page 2.
const QList<QPair<int, QString>> kChannels{{0, "推荐"}, {5, "健康"}, {7, "财经"}};

// Returns the named query parameter of a recorded request; tests compare it as text, so page 1 is
// checked as "1".
QString param(const RecordedRequest& request, const char* key)
{
    return request.parameter(QString::fromLatin1(key));
}
} // namespace

// Each test gets a fresh fixture from init, which the unique pointer owns until cleanup or a
// test's own reset destroys it.
class HomeFeedTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<HomeFixture> f;

    // The feed loaded with its first page of page 0 answered with `rows` articles.
    HomeViewController* loadWithFirstPage(int rows = 3)
    {
        // The answer is queued before loading so the first feed request finds it; with the default
        // first id of 1, three rows give ids 1, 2 and 3.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, rows));
        HomeViewController* home = f->load();
        // The first refresh is scheduled rather than sent at once, so the fixture scheduler's
        // tasks are run to send it.
        f->scheduler.runAll();
        // Null is returned when no feed request arrives or the header refresh does not end within
        // 5000 ms, so callers can fail on it.
        if (!f->waitForFeedRequests(1))
            return nullptr;
        if (!QTest::qWaitFor([&] { return !headerRefreshing(home->page(0)); }, 5000))
            return nullptr;
        return home;
    }

private slots:
    // Logged in (true) with the three channels of kChannels; a test that needs another login state
    // or tab count builds its own fixture.
    void init()
    {
        f = std::make_unique<HomeFixture>();
        QVERIFY(f->start(true, kChannels));
    }
    void cleanup() { f.reset(); }

    // With rows answered, page 1 has been loaded on the first channel in normal order, with no
    // sort parameter, and nothing is still loading.
    void buildsPagesAndRefreshesTheFirstChannel()
    {
        HomeViewController* home = loadWithFirstPage(3);
        QVERIFY(home);
        QCOMPARE(home->titles(), (QStringList{"推荐", "健康", "财经"}));
        QCOMPARE(home->pageCount(), 3);
        QCOMPARE(home->menu()->type, 0);
        const RecordedRequest request = f->feedRequests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(param(request, "type"), QStringLiteral("0"));
        QCOMPARE(param(request, "page"), QStringLiteral("1"));
        QCOMPARE(param(request, "token"), QString::fromLatin1(HomeFixture::Token));
        QVERIFY(!request.hasParameter(QStringLiteral("sort")));
        QCOMPARE(articleIds(home->page(0)), (QList<int>{1, 2, 3}));
        QCOMPARE(home->page(0)->list()->page(), 1);
        QVERIFY(!home->isLoading());
        // The first recorded event is checked, so it must be recorded before any other event of
        // the load.
        QCOMPARE(HomeFixture::events().first(), QStringLiteral("tab_test"));
        // Logged in: the random-order button.
        QCOMPARE(home->redEnvelopeImage(), QStringLiteral("suibiankan-icon"));
        QCOMPARE(home->redEnvelopeAlpha(), 1.0);
    }

    // The first channel here is type 3: a refresh is still scheduled with a 150 delay, but running
    // it leaves page 0 without a header refresh.
    void firstRefreshOnlyForTheFixedChannel()
    {
        HomeFixture::setChannels({{3, "健康"}, {0, "推荐"}});
        HomeViewController* home = f->load();
        QCOMPARE(f->scheduler.delays(), QList<int>{150});
        f->scheduler.runAll();
        QVERIFY(!headerRefreshing(home->page(0)));
        QVERIFY(!home->isLoading());
    }

    void guestTokenWhenLoggedOut()
    {
        // The old fixture is destroyed before the new one is built, so only one is alive at a
        // time.
        f.reset();
        f = std::make_unique<HomeFixture>();
        QVERIFY(f->start(false, kChannels));
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 1));
        HomeViewController* home = f->load();
        f->scheduler.runAll();
        QVERIFY(f->waitForFeedRequests(1));
        // Logged out, the request carries the configuration's token instead of the user's token.
        QCOMPARE(param(f->feedRequests().first(), "token"), QString::fromLatin1(HomeFixture::ConfigToken));
        QTRY_COMPARE(home->page(0)->count(), 1);
        // Logged out with four tabs: the sign-up button.
        QCOMPARE(home->redEnvelopeImage(), QStringLiteral("red_envelope"));
    }

    // The asking page is page 0, yet the rows go to the page whose channel type the answer names.
    void answerLandsOnTheChannelItNames()
    {
        HomeViewController* home = loadWithFirstPage(2);
        // Page 0 asks, the answer is of type 7 (position 2): page 2 is emptied and filled.
        f->service->enqueue(HomeFixture::Feed, feedPage(7, 4, 2, 50));
        home->page(0)->beginRefreshing();
        QTRY_VERIFY(!headerRefreshing(home->page(0)));
        QCOMPARE(articleIds(home->page(2)), (QList<int>{50, 51}));
        QCOMPARE(articleIds(home->page(0)), (QList<int>{1, 2}));
        QCOMPARE(home->page(0)->list()->page(), 4); // the asking channel takes the answer's page
        // A type that is not chosen lands on the first page.
        f->service->enqueue(HomeFixture::Feed, feedPage(99, 1, 1, 80));
        home->page(0)->beginRefreshing();
        QTRY_VERIFY(!headerRefreshing(home->page(0)));
        QCOMPARE(articleIds(home->page(0)), (QList<int>{80}));
    }

    void loadMoreAndTheEndOfTheList()
    {
        HomeViewController* home = loadWithFirstPage(3);
        SquareCell* page = home->page(0);
        // After a first page of three rows, more can be fetched.
        QVERIFY(page->list()->canFetchMore(QModelIndex()));
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 2, 2, 4));
        page->list()->fetchMore(QModelIndex());
        // While the next-page request is out the footer shows refreshing and canFetchMore reports
        // false, so no second next-page request starts.
        QVERIFY(footerRefreshing(page));
        QVERIFY(!page->list()->canFetchMore(QModelIndex()));
        QTRY_VERIFY(!footerRefreshing(page));
        QCOMPARE(param(f->feedRequests().last(), "page"), QStringLiteral("2"));
        // The next page's rows are appended: 1, 2, 3 from page 1, then 4 and 5 from page 2
        // answered from id 4.
        QCOMPARE(articleIds(page), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(page->list()->page(), 2);

        // An empty next page: the end; rows and page number stay.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 3, 0));
        page->list()->fetchMore(QModelIndex());
        // An empty page 3 sets the end; the list's page stays 2 because no rows came with page 3.
        QTRY_VERIFY(page->list()->atEnd());
        QCOMPARE(param(f->feedRequests().last(), "page"), QStringLiteral("3"));
        QCOMPARE(page->count(), 5);
        QCOMPARE(page->list()->page(), 2);
        QVERIFY(!page->list()->canFetchMore(QModelIndex()));

        // A refresh asks page 1 and, with rows, clears the end.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 2, 10));
        // A header refresh asks page 1 even though the list is at its end, and its rows replace
        // the five old ones.
        page->beginRefreshing();
        QTRY_VERIFY(!headerRefreshing(page));
        QCOMPARE(param(f->feedRequests().last(), "page"), QStringLiteral("1"));
        QCOMPARE(articleIds(page), (QList<int>{10, 11}));
        QVERIFY(!page->list()->atEnd());
    }

    // Kind indexes the answers array of the test; toast is the text expected as the last toast,
    // empty when none should show.
    void failuresKeepThePage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("toast");
        QTest::newRow("service refuses") << 0 << "栏目维护中";
        QTest::newRow("no answer") << 1 << "";
        QTest::newRow("not an envelope") << 2 << "";
    }
    void failuresKeepThePage()
    {
        QFETCH(int, kind);
        QFETCH(QString, toast);
        // A refusing envelope with code 3, an HTTP 500 and a JSON array instead of an object; only
        // the envelope's message becomes a toast.
        const ScriptedAnswer answers[] = {ScriptedAnswer::envelope(3, "栏目维护中"), ScriptedAnswer::httpError(500),
                                          ScriptedAnswer::json(QJsonArray{1, 2})};
        HomeViewController* home = loadWithFirstPage(3);
        f->service->enqueue(HomeFixture::Feed, answers[kind]);
        home->page(0)->beginRefreshing();
        QTRY_VERIFY(!headerRefreshing(home->page(0)));
        QVERIFY(!home->isLoading());
        // A failed refresh keeps the three rows already on the page and ends both the header state
        // and the loading state.
        QCOMPARE(home->page(0)->count(), 3);
        QCOMPARE(Recorded::lastToast(), toast);
    }

    void staleAnswersAreDropped()
    {
        HomeViewController* home = loadWithFirstPage(3);
        SquareCell* page = home->page(0);

        // A first page answered after a newer first page is dropped.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 1, 100).heldBack());
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 1, 200));
        page->list()->refresh();
        // Two feed requests: the first page of loading and this refresh; the second refresh is
        // sent only after the held one is out.
        QVERIFY(f->waitForFeedRequests(2));
        page->list()->refresh();
        QTRY_COMPARE(articleIds(page), QList<int>{200});
        // The spy on the network manager's finished signal tells when the held reply has really
        // finished.
        QSignalSpy replies(ApiSessionClient::sharedClient()->networkManager(), &QNetworkAccessManager::finished);
        QCOMPARE(f->service->releaseHeld(), 1);
        QTRY_COMPARE(replies.count(), 1);
        QTRY_VERIFY(!home->isLoading());
        // Deliveries queued by the stale reply are run before checking, so a late overwrite would
        // show here.
        flushQueuedDeliveries();
        QCOMPARE(articleIds(page), QList<int>{200});

        // A next page answered after a refresh is dropped.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 2, 1, 300).heldBack());
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 2, 400));
        page->list()->fetchMore(QModelIndex());
        // Four feed requests: loading, the two refreshes above and this next page.
        QVERIFY(f->waitForFeedRequests(4));
        page->beginRefreshing();
        // Beginning a header refresh ends the footer state at once, while the held next page is
        // still out.
        QVERIFY(!footerRefreshing(page));
        QTRY_COMPARE(articleIds(page), (QList<int>{400, 401}));
        // The spy is cleared so its count covers only the reply released next.
        replies.clear();
        QCOMPARE(f->service->releaseHeld(), 1);
        QTRY_COMPARE(replies.count(), 1);
        QTRY_VERIFY(!home->isLoading());
        flushQueuedDeliveries();
        QCOMPARE(articleIds(page), (QList<int>{400, 401}));
        // The stale next page, once dropped, does not put the header back into refreshing.
        QVERIFY(!headerRefreshing(page));
    }

    void loginExpiredEndsTheLoadingState()
    {
        HomeViewController* home = loadWithFirstPage(3);
        SquareCell* page = home->page(0);
        // Code -126 is the expired-login answer: the rows stay, auto login is turned off and
        // "login_failed" is posted.
        f->service->enqueue(HomeFixture::Feed, ScriptedAnswer::envelope(-126, "登录已过期"));
        page->beginRefreshing();
        QTRY_VERIFY(!headerRefreshing(page));
        QVERIFY(!home->isLoading());
        QCOMPARE(page->count(), 3);
        QVERIFY(!UserManger::manger()->isAutoLogin());
        QTRY_VERIFY(f->notifications().contains(QStringLiteral("login_failed")));
        // The button follows the session: logged out with four tabs, the sign-up image.
        QCOMPARE(home->redEnvelopeImage(), QStringLiteral("red_envelope"));
        // The re-tap reload is not blocked.
        f->scheduler.tasks.clear();
        home->reload(QVariant());
        QCOMPARE(f->scheduler.delays(), QList<int>{400});
    }

    void retapReload()
    {
        HomeViewController* home = loadWithFirstPage(3);
        // While a request is on its way: only the order is reset.
        f->service->enqueue(HomeFixture::Feed, ScriptedAnswer::silent());
        home->openRedEnvelope();
        QCOMPARE(home->sortType(), -1);
        f->scheduler.runAll();
        QVERIFY(f->waitForFeedRequests(2));
        QVERIFY(home->isLoading());
        // A re-tap while loading only puts the sort back to 0 and schedules nothing.
        home->reload(QVariant());
        QCOMPARE(home->sortType(), 0);
        QVERIFY(f->scheduler.tasks.isEmpty());
    }

    void retapRefreshesTheSelectedPage()
    {
        HomeViewController* home = loadWithFirstPage(3);
        // With nothing loading, a re-tap schedules a refresh after 400; running it starts the
        // header refresh of page 0.
        home->reload(QVariant());
        QCOMPARE(f->scheduler.delays(), QList<int>{400});
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 1, 9));
        f->scheduler.runAll();
        QVERIFY(headerRefreshing(home->page(0)));
        QTRY_COMPARE(articleIds(home->page(0)), QList<int>{9});
    }

    void randomOrder()
    {
        HomeViewController* home = loadWithFirstPage(3);
        SquareCell* page = home->page(0);
        home->openRedEnvelope();
        QCOMPARE(HomeFixture::events().last(), QStringLiteral("button_look"));
        // The random-order button records "button_look" and schedules its refresh with a 400
        // delay.
        QCOMPARE(f->scheduler.delays(), QList<int>{400});

        // The answer fails: every request keeps "sort" -1.
        f->service->enqueue(HomeFixture::Feed, ScriptedAnswer::envelope(1, "稍后再试"));
        f->scheduler.runAll();
        QVERIFY(f->waitForFeedRequests(2));
        QCOMPARE(param(f->feedRequests().last(), "sort"), QStringLiteral("-1"));
        QTRY_VERIFY(!headerRefreshing(page));
        // A failed random first page leaves the sort at -1, so the next page below is asked with
        // "sort" -1 too.
        QCOMPARE(home->sortType(), -1);
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 2, 1, 20));
        page->list()->fetchMore(QModelIndex());
        QVERIFY(f->waitForFeedRequests(3));
        QCOMPARE(param(f->feedRequests().last(), "sort"), QStringLiteral("-1"));
        QTRY_VERIFY(!footerRefreshing(page));

        // A first page answered: the order is back to normal, already for the next page a view
        // asks for as the rows arrive (the model tester asks like a view; the page starts empty
        // so that it asks only then).
        page->list()->clear();
        QAbstractItemModelTester tester(page->list(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        home->openRedEnvelope();
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 2, 30));
        // The empty page 2 answers the next page the tester asks for as the first page's rows
        // arrive.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 2, 0));
        f->scheduler.runAll();
        // Five feed requests: loading, the failed random refresh, its next page, this random
        // refresh and the tester's next page.
        QTRY_COMPARE(f->feedRequests().size(), 5);
        QCOMPARE(param(f->feedRequests().at(3), "sort"), QStringLiteral("-1"));
        QCOMPARE(param(f->feedRequests().at(4), "page"), QStringLiteral("2"));
        // Page 2 is sent without "sort", so the order was already normal when the view asked,
        // before the check of sortType below.
        QVERIFY(!f->feedRequests().at(4).hasParameter(QStringLiteral("sort")));
        QCOMPARE(home->sortType(), 0);
    }

    void changeOfPage()
    {
        HomeViewController* home = loadWithFirstPage(3);
        QSignalSpy scrolls(home, &HomeViewController::scrollToPage);
        home->openRedEnvelope();
        // Tasks from the random-order button are cleared, so only the swipe's scheduled refresh is
        // counted.
        f->scheduler.tasks.clear();

        // A swipe to page 2: title 2, channel 7, normal order, a refresh of the empty page.
        home->scrollViewDidEndDecelerating(375 * 2);
        QCOMPARE(home->currentPage(), 2);
        QCOMPARE(home->selectedSegmentIndex(), 2);
        QCOMPARE(home->menu()->type, 7);
        QCOMPARE(home->sortType(), 0);
        // Page 2 has no rows, so a refresh of it is scheduled with a 150 delay.
        QCOMPARE(f->scheduler.delays(), QList<int>{150});
        f->service->enqueue(HomeFixture::Feed, feedPage(7, 1, 2, 70));
        f->scheduler.runAll();
        QVERIFY(f->waitForFeedRequests(2));
        QCOMPARE(param(f->feedRequests().last(), "type"), QStringLiteral("7"));
        QTRY_COMPARE(articleIds(home->page(2)), (QList<int>{70, 71}));

        // A title chosen: the pager jumps without animation; a page with rows is not reloaded.
        home->segmentedControlChangedValue(0);
        QCOMPARE(scrolls.size(), 1);
        // The signal carries the page, 0, and false for no animation.
        QCOMPARE(scrolls.last(), (QList<QVariant>{0, false}));
        QCOMPARE(home->currentPage(), 0);
        QCOMPARE(home->menu()->type, 0);
        // Page 0 already has rows, so choosing it schedules no refresh.
        QVERIFY(f->scheduler.tasks.isEmpty());

        // A refresh scheduled for a page that is no longer on screen does nothing.
        home->segmentedControlChangedValue(1);
        home->segmentedControlChangedValue(0);
        f->scheduler.runAll();
        QVERIFY(!headerRefreshing(home->page(1)));
        QCOMPARE(f->feedRequests().size(), 2);
    }

    void pulledPastTheLeftEdge()
    {
        HomeViewController* home = loadWithFirstPage(1);
        // Of the two drags, to -31 and to -30, exactly one records "adsplash", which pins the
        // threshold between them.
        home->scrollViewDidEndDragging(-31);
        home->scrollViewDidEndDragging(-30);
        QCOMPARE(HomeFixture::events().count(QStringLiteral("adsplash")), 1);
    }

    void homeListReloadEmptiesAndRetriesTheOrder()
    {
        HomeViewController* home = loadWithFirstPage(3);
        // Moving to page 1 first makes the return to page 0 visible as an animated scroll.
        home->scrollViewDidEndDecelerating(375);
        f->scheduler.tasks.clear();
        // The stored channel document holds one channel, which the reload notification reads back.
        QVERIFY(Interface::writeFile(QJsonObject{{"data", QJsonArray{channel(0, "推荐", 1)}}}, "local_menu.text"));
        QSignalSpy scrolls(home, &HomeViewController::scrollToPage);
        NotificationCenter::defaultCenter()->post(QStringLiteral("reload_home_list"));
        QTRY_COMPARE(scrolls.size(), 1);
        QCOMPARE(scrolls.last(), (QList<QVariant>{0, true}));
        // The reload empties page 0, selects title 0 and schedules its refresh with a 400 delay.
        QCOMPARE(home->page(0)->count(), 0);
        QCOMPARE(home->selectedSegmentIndex(), 0);
        QCOMPARE(f->scheduler.delays(), QList<int>{400});
        // The stored order goes up at once, as stored.
        QTRY_COMPARE(f->service->requestsTo("api/member/setPersonContentType").size(), 1);
        const QList<RecordedRequest> uploads = f->service->requestsTo("api/member/setPersonContentType");
        // The upload sends the stored entry as a JSON array text under "personContentType".
        QCOMPARE(uploads.first().parameter("personContentType"),
                 QStringLiteral(R"([{"id":0,"sort":1,"status":1,"type":"推荐"}])"));
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 1, 5));
        f->scheduler.runAll();
        QTRY_COMPARE(articleIds(home->page(0)), QList<int>{5});
    }

    void redEnvelopeByLoginAndTabs_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("image");
        QTest::addColumn<double>("alpha");
        // Logged in shows the random-order image; logged out with two tabs hides the button at
        // alpha 0; with three tabs the sign-up image shows.
        QTest::newRow("logged in") << true << 2 << "suibiankan-icon" << 1.0;
        QTest::newRow("logged out, two tabs") << false << 2 << "" << 0.0;
        QTest::newRow("logged out, three tabs") << false << 3 << "red_envelope" << 1.0;
    }
    void redEnvelopeByLoginAndTabs()
    {
        QFETCH(bool, loggedIn);
        QFETCH(int, tabs);
        QFETCH(QString, image);
        QFETCH(double, alpha);
        f.reset();
        f = std::make_unique<HomeFixture>();
        // The third argument of start sets the tab count that decides the logged-out image.
        QVERIFY(f->start(loggedIn, kChannels, tabs));
        HomeViewController* home = f->load();
        // The button is recomputed explicitly, since no feed load runs in this test.
        home->reloadRandomOrRedEvelope();
        QCOMPARE(home->redEnvelopeImage(), image);
        QCOMPARE(home->redEnvelopeAlpha(), alpha);
        home->openRedEnvelope();
        // Logged in, the button switches to random order (-1); logged out, it posts
        // "login_to_register" and keeps the sort at 0.
        if (loggedIn) {
            QCOMPARE(home->sortType(), -1);
        } else {
            QTRY_VERIFY(f->notifications().contains(QStringLiteral("login_to_register")));
            QCOMPARE(home->sortType(), 0);
        }
    }

    void rewardForACreditedShare_data()
    {
        QTest::addColumn<QVariant>("report");
        QTest::addColumn<QString>("text"); // "" no reward
        // The income is shown with two decimals: text "0.5" becomes 0.50 and the number 1.234
        // becomes 1.23.
        QTest::newRow("income text") << QVariant(QJsonObject{{"code", 0}, {"data", QJsonObject{{"income", "0.5"}}}})
                                     << "分享获得\n+￥0.50";
        QTest::newRow("income number") << QVariant(QJsonObject{{"data", QJsonObject{{"income", 1.234}}}})
                                       << "分享获得\n+￥1.23";
        // An income of "0", no income, data that is no object, or no report at all shows no popup.
        QTest::newRow("income 0") << QVariant(QJsonObject{{"data", QJsonObject{{"income", "0"}}}}) << "";
        QTest::newRow("no income") << QVariant(QJsonObject{{"data", QJsonObject{}}}) << "";
        QTest::newRow("data not a record") << QVariant(QJsonObject{{"data", "0.5"}}) << "";
        QTest::newRow("no object") << QVariant() << "";
    }
    void rewardForACreditedShare()
    {
        QFETCH(QVariant, report);
        QFETCH(QString, text);
        f->load();
        f->scheduler.tasks.clear();
        NotificationCenter::defaultCenter()->post(QStringLiteral("share_success_report"), report);
        // The notification being recorded is awaited first, so the popup check runs after its
        // handler.
        QTRY_VERIFY(f->notifications().contains(QStringLiteral("share_success_report")));
        const QList<QObject*> popups = Overlays::shared()->popups();
        if (text.isEmpty()) {
            QVERIFY(popups.isEmpty());
            return;
        }
        QCOMPARE(popups.size(), 1);
        auto* reward = qobject_cast<RewardPopup*>(popups.first());
        QVERIFY(reward);
        QCOMPARE(reward->text(), text);
        // The popup schedules its own close after 2000; running the scheduler removes it.
        QCOMPARE(f->scheduler.delays(), QList<int>{2000});
        f->scheduler.runAll();
        QVERIFY(Overlays::shared()->popups().isEmpty());
    }

    void eachCreditedShareHasItsOwnReward()
    {
        HomeViewController* home = f->load();
        f->scheduler.tasks.clear();
        const QJsonObject report{{"data", QJsonObject{{"income", "0.2"}}}};
        // Two reports give two popups, one per share, and running the tasks closes both.
        home->playVideo(QVariant(report));
        home->playVideo(QVariant(report));
        QCOMPARE(Overlays::shared()->popups().size(), 2);
        f->scheduler.runAll();
        QVERIFY(Overlays::shared()->popups().isEmpty());
    }

    void noChannels()
    {
        // With no channels there is no menu and no page, and swiping, re-tapping and running the
        // tasks send no feed request.
        HomeFixture::setChannels({});
        HomeViewController* home = f->load();
        f->scheduler.runAll();
        QVERIFY(!home->menu());
        QCOMPARE(home->pageCount(), 0);
        home->scrollViewDidEndDecelerating(0);
        home->reload(QVariant());
        f->scheduler.runAll();
        QVERIFY(f->feedRequests().isEmpty());
        QCOMPARE(home->segmentWidth(), 0.0);
    }

    // A long channel list: a page is made when it is shown or asked for, so building makes
    // none beyond the first, and an answer for a far channel makes that channel's page.
    void longChannelListMakesPagesOnDemand()
    {
        // Sixty thousand channels with types 0 to 59999, so type equals position.
        QList<QPair<int, QString>> channels;
        for (int i = 0; i < 60000; ++i)
            channels.append({i, QStringLiteral("频道%1").arg(i)});
        HomeFixture::setChannels(channels);
        // This answer meets the first request, made for page 0, and lands on page 59999 because
        // its type names that channel.
        f->service->enqueue(HomeFixture::Feed, feedPage(59999, 1, 2));
        HomeViewController* home = f->load();
        QCOMPARE(home->titles().size(), 60000);
        QCOMPARE(home->pageCount(), 60000);
        // After building, at most the first page exists as a child.
        QVERIFY(home->findChildren<SquareCell*>().size() <= 1);
        f->scheduler.runAll();
        QVERIFY(f->waitForFeedRequests(1));
        QTRY_COMPARE(home->findChildren<SquareCell*>().size(), 2); // the first page and the one answered
        QCOMPARE(articleIds(home->page(59999)), (QList<int>{1, 2}));
        // Page 0 stays empty: the answer for type 59999 went to its own page.
        QCOMPARE(home->page(0)->count(), 0);

        // Choosing title 30000 creates that page and schedules its refresh, the third page made.
        home->segmentedControlChangedValue(30000);
        f->service->enqueue(HomeFixture::Feed, feedPage(30000, 1, 1));
        f->scheduler.runAll();
        QVERIFY(f->waitForFeedRequests(2));
        QCOMPARE(param(f->feedRequests().last(), "type"), QStringLiteral("30000"));
        QTRY_COMPARE(home->page(30000)->count(), 1);
        QCOMPARE(home->findChildren<SquareCell*>().size(), 3);
    }

    void segmentWidthByTitleCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        // Each title takes 65 while they fit: 3 give 195 and 5 give 325, and 8 stay at 325.
        QTest::newRow("3") << 3 << 195.0;
        QTest::newRow("5") << 5 << 325.0;
        QTest::newRow("8") << 8 << 325.0;
    }
    void segmentWidthByTitleCount()
    {
        QFETCH(int, count);
        QFETCH(double, width);
        QList<QPair<int, QString>> channels;
        for (int i = 0; i < count; ++i)
            channels.append({i, QStringLiteral("c%1").arg(i)});
        HomeFixture::setChannels(channels);
        QCOMPARE(f->load()->segmentWidth(), width);
    }

    // The page model through whole paging cycles, checked by the model tester; the tester asks
    // for more by itself (fetch-more on), so the pages are scripted up front.
    void pageModelUnderTheTester()
    {
        // Page 1, page 2 and an empty page, queued in the order the tester's fetches will ask
        // them.
        auto scriptPages = [this] {
            f->service->enqueue(HomeFixture::Feed, fixture("feed_type0_page1.json"));
            f->service->enqueue(HomeFixture::Feed, fixture("feed_type0_page2.json"));
            f->service->enqueue(HomeFixture::Feed, fixture("feed_type0_empty.json"));
        };
        scriptPages();
        HomeViewController* home = f->load();
        SquareCell* page = home->page(0);
        // The tester is attached before the scheduler runs, so it checks every insert and reset of
        // the model.
        QAbstractItemModelTester tester(page->list(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        f->scheduler.runAll();
        QTRY_VERIFY(page->list()->atEnd());
        // Twenty rows from the two pages, with the list's page left at 2 after the empty third.
        QCOMPARE(page->count(), 20);
        const QHash<int, QByteArray> roles = page->list()->roleNames();
        // The fixture's row 6 has a null title, which the title role gives back as an empty
        // string.
        QCOMPARE(page->list()->data(page->list()->index(6), roles.key("title")).toString(), QString()); // a null title
        QCOMPARE(page->list()->data(page->list()->index(0), roles.key("readText")).toString(), QStringLiteral("阅读: 101"));
        QCOMPARE(page->list()->page(), 2);

        scriptPages();
        page->beginRefreshing();
        // Six requests: pages 1, 2 and 3 of loading, then the same three after the refresh, the
        // empty page ending each cycle.
        QTRY_COMPARE(f->feedRequests().size(), 6);
        QTRY_VERIFY(page->list()->atEnd() && !footerRefreshing(page));
        QCOMPARE(page->count(), 20);
        QStringList pages;
        for (const RecordedRequest& request : f->feedRequests())
            pages.append(request.parameter("page"));
        QCOMPARE(pages, (QStringList{"1", "2", "3", "1", "2", "3"}));
    }

    void welcomeGuideOncePerVersion()
    {
        int shown = 0;
        // The hook only counts how often the guide is shown, once on the first load.
        HomeViewController::setWelcomeGuide([&] { ++shown; });
        f->load();
        QCOMPARE(shown, 1);
        // Storing the current version under "new_version_have_show" makes the next load skip the
        // guide.
        UserDefaults::standard().setObject(QStringLiteral("new_version_have_show"), ConfigManger::manger()->AKU());
        f->load();
        QCOMPARE(shown, 1);
        // The hook is cleared because it holds a reference to the local counter, which ends with
        // this test.
        HomeViewController::setWelcomeGuide({});
    }
};

QTEST_MAIN(HomeFeedTest)
#include "tst_homefeed.moc"

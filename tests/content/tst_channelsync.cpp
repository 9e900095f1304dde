// The home feed's channel list: the member's list from the service, the editor it hosts, the
// stored order and its upload.
#include "Recorded.h"
#include "HomeFixture.h"
#include "ChannelSamples.h"

#include <QJsonDocument>

using namespace homefixture;

namespace {
// Requests for the member's channel list go here; every case asks the fake service how many
// requests reached it and with what parameters.
const QString kGet = QStringLiteral("api/member/getPersonContentTypeList");
// Saved orders are uploaded here, with the stored data array sent as compact JSON in
// personContentType.
const QString kSet = QStringLiteral("api/member/setPersonContentType");
// The fixture starts with these four channels, ids 1 to 4 named A to D, so feed requests for A and
// B carry type "1" and "2".
const QList<QPair<int, QString>> kFour{{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}};

// Sort numbers come from the position, counted from 1, not from the id: {{1,"A"},{3,"C"},{4,"D"}}
// gives sorts 1, 2, 3.
QJsonArray entries(const QList<QPair<int, QString>>& channels)
{
    QJsonArray array;
    for (int i = 0; i < channels.size(); ++i)
        array.append(channel(channels.at(i).first, channels.at(i).second, i + 1));
    return array;
}

// An empty result means the file is not stored; several cases use that to see that a pending order
// was never written or was removed after upload.
std::optional<QJsonObject> document(const char* name)
{
    return Interface::readFileFromPath(QString::fromLatin1(name));
}

} // namespace

// Every case gets a new fixture started with kFour, so each begins with channels A to D.
class ChannelSyncTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<HomeFixture> f;

    // Returns the first editor entry with that name, or nullptr; callers call tapped() straight on
    // the result, so every name they pass must be in the list.
    BYListItem* item(HomeViewController* home, const QString& name) const
    {
        for (BYListItem* i : home->detailsList()->allItems()) {
            if (i->itemName() == name)
                return i;
        }
        return nullptr;
    }

private slots:
    void init()
    {
        f = std::make_unique<HomeFixture>();
        QVERIFY(f->start(true, kFour));
    }
    void cleanup() { f.reset(); }

    // answer is the service's reply, pending stores an unsent order before loading, written says
    // menu.txt must then hold the reply, error is the expected HUD event or empty.
    void memberListFromTheService_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<bool>("pending");  // an order waits to be accepted
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("error");
        // The ids 0 and 8 are not among kFour, so a reply that replaced the screen's channels
        // would show in the titles check at the end.
        const QJsonArray list = entries({{0, "推荐"}, {8, "科技"}});
        // The list is accepted both under data.list and as data itself.
        QTest::newRow("list in data") << QJsonObject{{"code", 0}, {"data", QJsonObject{{"list", list}}}} << false << true << "";
        QTest::newRow("data is the list") << QJsonObject{{"code", 0}, {"data", list}} << false << true << "";
        // An empty list is not written.
        QTest::newRow("empty list") << QJsonObject{{"code", 0}, {"data", QJsonObject{{"list", QJsonArray{}}}}} << false << false << "";
        // A nonzero code is refused, and the HUD shows the service's message after the "error:"
        // prefix.
        QTest::newRow("refused") << QJsonObject{{"code", 5}, {"message", "请稍后"}} << false << false << "error:请稍后";
        // A good reply still loses to an order that waits for upload: menu.txt keeps the local
        // order.
        QTest::newRow("order waiting") << QJsonObject{{"code", 0}, {"data", list}} << true << false << "";
    }
    void memberListFromTheService()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(bool, pending);
        QFETCH(bool, written);
        QFETCH(QString, error);
        // The waiting order is written to both files, as a save in the editor does, before the
        // screen loads.
        const QJsonObject local{{"data", entries(kFour)}};
        if (pending) {
            QVERIFY(Interface::writeFile(local, "local_menu.text"));
            QVERIFY(Interface::writeFile(local, "menu.txt"));
        }
        // The reply is queued before loading so that the first request receives it.
        f->service->enqueue(kGet, ScriptedAnswer::json(answer));
        f->load();
        // The request leaves after load returns, so its arrival is polled; exactly one must be
        // sent.
        QTRY_COMPARE(f->service->requestsTo(kGet).size(), 1);
        const RecordedRequest request = f->service->requestsTo(kGet).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.parameter("token"), QString::fromLatin1(HomeFixture::Token));
        QCOMPARE(request.parameter("version"), ConfigManger::manger()->AKU());
        QCOMPARE(request.parameter("dtu"), ConfigManger::manger()->channel());
        // Only the refused row expects a HUD event.
        if (!error.isEmpty())
            QTRY_COMPARE(Recorded::lastHudEvent(), error);
        if (written) {
            // The file appears after the reply is handled, so it is polled for first.
            QTRY_VERIFY(document("menu.txt").has_value());
            QCOMPARE(*document("menu.txt"), answer); // the whole answer, as received
        } else {
            // With no file to wait for, the case waits until the fetch has finished before
            // checking that nothing was written.
            QTRY_VERIFY(!f->home->fetchingChannels());
            QCOMPARE(document("menu.txt").has_value(), pending);
            if (pending)
                QCOMPARE(*document("menu.txt"), local);
        }
        // The running screen keeps its channels.
        QCOMPARE(f->home->titles(), (QStringList{"A", "B", "C", "D"}));
    }

    // A logged-out edit is saved to both files but not uploaded; after login the reload
    // notification sends it and the pending copy goes away.
    void loggedOutEditIsStoredAndSentAfterLogin()
    {
        UserManger::manger()->setAutoLogin(false);
        HomeViewController* home = f->load();
        home->arrow()->ArrowClick(); // open
        // The sort button puts the editor in edit mode, where a tap removes a channel; without it
        // a tap selects the channel, as in tappingAChannelWithoutChanges.
        home->deleteBar()->sortBtnClick();
        item(home, "B")->tapped(); // removed
        home->arrow()->ArrowClick(); // close: saved
        // After removing B, C and D move up to sorts 2 and 3.
        const QJsonObject stored{{"data", entries({{1, "A"}, {3, "C"}, {4, "D"}})}};
        QCOMPARE(*document("local_menu.text"), stored);
        QCOMPARE(*document("menu.txt"), stored);
        // Logged out, no upload starts.
        QVERIFY(!home->uploadInFlight());

        HomeFixture::logIn();
        // Logging in alone does not send the order; this notification makes the screen upload it.
        NotificationCenter::defaultCenter()->post(QStringLiteral("reload_home_list"));
        QTRY_COMPARE(f->service->requestsTo(kSet).size(), 1);
        const RecordedRequest upload = f->service->requestsTo(kSet).first();
        QCOMPARE(upload.parameter("token"), QString::fromLatin1(HomeFixture::Token));
        QCOMPARE(upload.parameter("personContentType"),
                 QString::fromUtf8(QJsonDocument(stored.value("data").toArray()).toJson(QJsonDocument::Compact)));
        // The pending file is removed only once the upload is answered, hence the wait; menu.txt
        // stays as the saved order.
        QTRY_VERIFY(!document("local_menu.text").has_value());
        QVERIFY(document("menu.txt").has_value());
    }

    // kind 0 makes the upload fail at the HTTP level, kind 1 makes the service refuse it; hud is
    // the expected HUD event.
    void uploadFailuresKeepTheOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("hud");
        QTest::newRow("no answer") << 0 << "error:当前网络不稳定，请稍后重试！";
        // A refusal shows the service's own message.
        QTest::newRow("refused") << 1 << "error:顺序有误";
    }
    void uploadFailuresKeepTheOrder()
    {
        QFETCH(int, kind);
        QFETCH(QString, hud);
        f->service->setAnswer(kSet, kind == 0 ? ScriptedAnswer::httpError(502) : ScriptedAnswer::envelope(9, "顺序有误"));
        HomeViewController* home = f->load();
        home->arrow()->ArrowClick();
        home->deleteBar()->sortBtnClick();
        item(home, "D")->tapped();
        home->arrow()->ArrowClick();
        QTRY_COMPARE(Recorded::lastHudEvent(), hud);
        // After either failure the order stays pending and nothing is left in flight.
        QVERIFY(document("local_menu.text").has_value());
        QVERIFY(!home->uploadInFlight());
    }

    // Only one upload is outstanding at a time; a save made meanwhile waits and goes next.
    void uploadsAreSerialised()
    {
        HomeViewController* home = f->load();
        // Both answers are delayed by 300 ms so that the second save happens while the first
        // upload is still waiting.
        f->service->enqueue(kSet, ScriptedAnswer::envelope(0).delayed(300));
        f->service->enqueue(kSet, ScriptedAnswer::envelope(0).delayed(300));
        // First save: D removed.
        home->arrow()->ArrowClick();
        home->deleteBar()->sortBtnClick();
        item(home, "D")->tapped();
        home->arrow()->ArrowClick();
        QTRY_COMPARE(f->service->requestsTo(kSet).size(), 1);
        // Second save while the first is on its way: C removed too. Nothing is sent yet.
        home->arrow()->ArrowClick();
        item(home, "C")->tapped();
        home->arrow()->ArrowClick();
        // The second save does not start a second request while the first is in flight.
        QVERIFY(home->uploadInFlight());
        QCOMPARE(f->service->requestsTo(kSet).size(), 1);
        const QJsonObject second{{"data", entries({{1, "A"}, {2, "B"}})}};
        // The pending file already holds the newer order, A and B.
        QCOMPARE(*document("local_menu.text"), second);

        // The first is accepted: the newer order stays pending and goes next.
        QTRY_COMPARE(f->service->requestsTo(kSet).size(), 2);
        // The answer to the first upload does not clear the pending file, since it holds the newer
        // order.
        QVERIFY(document("local_menu.text").has_value());
        QCOMPARE(f->service->requestsTo(kSet).at(1).parameter("personContentType"),
                 QString::fromUtf8(QJsonDocument(second.value("data").toArray()).toJson(QJsonDocument::Compact)));
        // The pending file is removed once the last upload is answered.
        QTRY_VERIFY(!home->uploadInFlight());
        QVERIFY(!document("local_menu.text").has_value());
    }

    // Removing the shown channel renumbers the rest, empties every page and falls back to the
    // first channel after a 150 ms scheduled task.
    void removingTheCurrentChannel()
    {
        HomeViewController* home = f->load();
        home->segmentedControlChangedValue(2);
        QCOMPARE(home->menu()->name, QStringLiteral("C"));
        // Page C is filled first so the case can see it emptied later.
        f->service->enqueue(HomeFixture::Feed, feedPage(3, 1, 2));
        f->scheduler.runAll();
        QTRY_COMPARE(home->page(2)->count(), 2);
        // Earlier tasks are dropped so that delays() below lists only what the editor schedules.
        f->scheduler.tasks.clear();

        home->arrow()->ArrowClick();
        QVERIFY(home->editorShown());
        // Open, the list sits 30 below the top and the bar at 0; closed, both move two screen
        // heights up, as openingAndClosingWithoutChanges checks.
        QCOMPARE(home->detailsList()->top(), 30.0);
        QCOMPARE(home->deleteBar()->top(), 0.0);
        home->deleteBar()->sortBtnClick();
        item(home, "C")->tapped();
        QVERIFY(home->isMenuEdit());
        home->arrow()->ArrowClick();
        QVERIFY(!home->editorShown());
        QVERIFY(!home->isMenuEdit());

        QCOMPARE(names(home->menus()), (QStringList{"A", "B", "D"}));
        QList<int> sorts;
        for (const Menu& menu : home->menus())
            sorts.append(menu.sort);
        // The sorts are renumbered 1 to 3 with no gap where C was.
        QCOMPARE(sorts, (QList<int>{1, 2, 3}));
        QCOMPARE(home->titles(), (QStringList{"A", "B", "D"}));
        QCOMPARE(home->menu()->name, QStringLiteral("A"));
        for (int i = 0; i < home->pageCount(); ++i)
            QCOMPARE(home->page(i)->count(), 0);
        // Selecting the first channel waits for one task scheduled 150 ms ahead.
        QCOMPARE(f->scheduler.delays(), QList<int>{150});
        f->service->enqueue(HomeFixture::Feed, feedPage(1, 1, 1));
        f->scheduler.runAll();
        QCOMPARE(home->selectedSegmentIndex(), 0);
        QVERIFY(f->waitForFeedRequests(2));
        // The feed is asked for channel A, whose id is 1.
        QCOMPARE(f->feedRequests().last().parameter("type"), QStringLiteral("1"));
    }

    // A tap without edit mode only selects: the editor closes, B becomes current, nothing is
    // stored, and a 150 ms task shows B and refreshes its page.
    void tappingAChannelWithoutChanges()
    {
        HomeViewController* home = f->load();
        f->scheduler.tasks.clear();
        home->arrow()->ArrowClick();
        item(home, "B")->tapped();
        QVERIFY(!home->editorShown());
        QCOMPARE(home->menu()->name, QStringLiteral("B"));
        QVERIFY(!document("local_menu.text").has_value());
        QCOMPARE(f->scheduler.delays(), QList<int>{150});
        f->scheduler.runAll(); // title B, and B's empty page refreshes
        QCOMPARE(home->selectedSegmentIndex(), 1);
        QCOMPARE(home->currentPage(), 1);
        QVERIFY(headerRefreshing(home->page(1)));
        QVERIFY(f->waitForFeedRequests(1));
        // The request is for B's id, 2.
        QCOMPARE(f->feedRequests().last().parameter("type"), QStringLiteral("2"));
    }

    void addingAChannelAndTappingIt()
    {
        // The full list has E, which the member's list lacks, so E is offered at the bottom of the
        // editor.
        QVERIFY(Interface::writeFile(QJsonObject{{"data", entries({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}})}},
                                     "all_menu.txt"));
        QVERIFY(Interface::writeFile(QJsonObject{{"data", entries(kFour)}}, "menu.txt"));
        HomeViewController* home = f->load();
        QCOMPARE(home->detailsList()->bottomNames(), QStringList{"E"});
        QCOMPARE(home->dataSource().size(), 4);
        home->arrow()->ArrowClick();
        // The first tap on E adds it to the data source, but no page is made until the order is
        // saved.
        item(home, "E")->tapped();
        QCOMPARE(home->dataSource().size(), 5);
        QCOMPARE(home->pageCount(), 4); // the new channel shows once saved
        // A second tap selects E, which saves the order of five, adds the fifth page and uploads.
        item(home, "E")->tapped();
        QCOMPARE(names(home->menus()), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(home->pageCount(), 5);
        QCOMPARE(home->menu()->name, QStringLiteral("E"));
        QTRY_COMPARE(f->service->requestsTo(kSet).size(), 1);
        f->scheduler.runAll();
        // The scheduled task selects E's segment, index 4, and refreshes its page.
        QCOMPARE(home->selectedSegmentIndex(), 4);
        QVERIFY(headerRefreshing(home->page(4)));
    }

    void openingAndClosingWithoutChanges()
    {
        HomeViewController* home = f->load();
        // B is selected first so the editor must mark B and not A.
        home->segmentedControlChangedValue(1);
        f->scheduler.tasks.clear();
        home->arrow()->ArrowClick();
        // The arrow turns another 180 degrees on each click, so it reads 360 after closing, not 0.
        QCOMPARE(home->arrow()->rotation(), 180.0);
        QVERIFY(item(home, "B")->marked());
        QVERIFY(!item(home, "A")->marked());
        home->arrow()->ArrowClick();
        QCOMPARE(home->arrow()->rotation(), 360.0);
        // Closed positions with a 667-high screen: 30 - 1334 = -1304 for the list and -1334 for
        // the bar.
        QCOMPARE(home->detailsList()->top(), 30.0 - 2 * 667);
        QCOMPARE(home->deleteBar()->top(), -2.0 * 667);
        // Opening and closing without a change schedules nothing, stores nothing and uploads
        // nothing.
        QVERIFY(f->scheduler.tasks.isEmpty());
        QVERIFY(!document("local_menu.text").has_value());
        QVERIFY(!document("menu.txt").has_value());
        QVERIFY(!home->uploadInFlight());
    }

    // A long press on a channel enters sort mode as the sort button does: the button title
    // changes, other channels show their badge and the pressed one can be dragged.
    void longPressOnAChannelSwitchesSortMode()
    {
        HomeViewController* home = f->load();
        home->arrow()->ArrowClick();
        item(home, "B")->longPress();
        QVERIFY(home->deleteBar()->sortSelected());
        QCOMPARE(home->deleteBar()->sortTitle(), QStringLiteral("完成"));
        QVERIFY(item(home, "C")->badgeVisible());
        QVERIFY(item(home, "B")->panAttached());
    }
};

// The test's own main, without the QML window setup the grid-menu test uses.
QTEST_MAIN(ChannelSyncTest)
#include "tst_channelsync.moc"

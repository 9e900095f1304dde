// Fault drill of the home feed: pulling a channel page to refresh under every fault of
// FaultDrill, after a good first page; under the document write failure the channel order is
// saved as well.
#include "HomeFixture.h"
#include "FaultDrill.h"

using namespace homefixture;

class DrillHomeFeed : public QObject
{
    Q_OBJECT
    std::unique_ptr<HomeFixture> f;

private slots:
    void init() { f = std::make_unique<HomeFixture>(); }
    void cleanup() { f.reset(); }

    void refresh_data() { FaultDrill::addRows(); }
    void refresh()
    {
        QFETCH(Fault, fault);
        QVERIFY(f->start(true, {{0, QStringLiteral("推荐")}, {1, QStringLiteral("热点")}}));
        const QJsonObject channels{{"data", QJsonArray{channel(0, "推荐", 1), channel(1, "热点", 2)}}};
        QVERIFY(Interface::writeFile(channels, "menu.txt"));
        f->service->setAnswer(HomeFixture::Feed, feedPage(0, 1, 3));
        HomeViewController* home = f->load();
        f->scheduler.runAll();
        SquareCell* page = home->page(0);
        QTRY_COMPARE(page->count(), 3);
        Overlays::resetForTests();

        {
            FaultDrill::Arm arm(*f->service, fault, {HomeFixture::Feed}, feedPage(0, 1, 2, 20));
            const int asked = f->feedRequests().size();
            page->beginRefreshing();
            QVERIFY(headerRefreshing(page));
            QVERIFY(f->waitForFeedRequests(asked + 1));
            // No refresh header or footer left running, whatever the answer was.
            QTRY_VERIFY(!page->list()->loading());
            QVERIFY(!headerRefreshing(page));
            if (fault == Fault::DocumentWriteFails) {
                QCOMPARE(articleIds(page), (QList<int>{20, 21}));
                home->setloaclPersonContentTypeList(); // the channel order saved on a full disk
            }
            flushQueuedDeliveries();
        }
        if (fault != Fault::DocumentWriteFails) {
            // The rows shown before stay; what went wrong is said.
            QCOMPARE(articleIds(page), (QList<int>{1, 2, 3}));
            const QStringList toasts = Recorded::toasts();
            const QString said = toasts.isEmpty() ? page->list()->errorText() : toasts.last();
            if (fault == Fault::LoggedOutMidFlow)
                QVERIFY(!UserManger::manger()->isAutoLogin()); // the login screen is the message
            else
                QVERIFY2(FaultDrill::isClearMessage(said), qPrintable(said));
        }
        // The cached channels are whole.
        QCOMPARE(Interface::readFileFromPath("menu.txt").value_or(QJsonObject()), channels);
    }
};

QTEST_MAIN(DrillHomeFeed)
#include "tst_drill_homefeed.moc"

/*
 * Drives the image tab's list screen against scripted server answers and checks what it requests,
 * what rows it keeps and how it lays out cells. Each test gets a fresh fixture, screen and
 * navigation stack from init(), queues one or more answers for the list path, then calls appear()
 * so the tab comes on screen and fetches its first page. Tests then page with loadMore() and
 * loadNew(), reload, open a poster or read the grid model through its role names. waitForIdle()
 * waits for the list's loading flag to drop after each step, so the next check sees the finished
 * request.
 */
#include "Recorded.h"
#include "image/ImageInfoViewController.h"
#include "image/ImageListViewController.h"
#include "image/TZImageListCell.h"
#include "core/Utilities.h"
#include "platform/Analytics.h"
#include "ui/BaseNavigationController.h"

#include "ShareFixture.h"

#include <QAbstractItemModelTester>

namespace {
// The one server path every test scripts and inspects; listRequests() filters the recorded
// requests by it.
const QString kList = QStringLiteral("api/imageMoney/getImageMoneyList");

// A page answer of `rows` posters numbered from `first`.
ScriptedAnswer page(int number, int first, int rows)
{
    // Row i gets id first+i, showPrice i % 3 and scanCount i*10. So in page(1, 100, 10), index 1
    // is id "101" with 10 scans, and index 2 has showPrice 2.
    QJsonArray list;
    for (int i = 0; i < rows; ++i) {
        const QString id = QString::number(first + i);
        list.append(QJsonObject{{"id", id},
                                {"imageSmall", "http://127.0.0.1:9/img/" + id + ".png"},
                                {"income", "0.30"},
                                {"showPrice", i % 3},
                                {"scanCount", QString::number(i * 10)}});
    }
    // lastPage is 1 on every page, yet modelPassesTheTester pages on to page 4. Only an empty list
    // ends paging.
    return ScriptedAnswer::envelope(0, "", QJsonObject{{"page", number}, {"list", list}, {"lastPage", 1}, {"count", 1}});
}

// Collects the shown rows' tz_id values in grid order, so tests can count rows and check which
// page filled them.
QStringList ids(const ImageListViewController& screen)
{
    QStringList list;
    for (const TZImage& image : screen.images()->rows())
        list.append(image.tz_id);
    return list;
}
} // namespace

class TestImageList : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    ImageListViewController* screen = nullptr;
    BaseNavigationController* stack = nullptr;

    // The tab comes on screen; waits for the first page.
    void appear()
    {
        stack->stackWillAppear(false);
        stack->stackDidAppear(false);
        // The first page's request is only done once loading goes false, so rows and recorded
        // requests can be checked after this returns.
        QTRY_VERIFY(!screen->list()->loading());
    }

    void waitForIdle() { QTRY_VERIFY(!screen->list()->loading()); }

    QList<RecordedRequest> listRequests() const { return f->service->requestsTo(kList); }

private slots:
    void init()
    {
        // A new fixture per test, so queued answers, recorded requests and the stored login never
        // leak between tests.
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
        UserManger::manger()->setAutoLogin(true);
        // Cleared so that first() in firstAppearanceLoadsTheFirstPage is the event sent by this
        // tab's appearance.
        Recorded::clearAnalytics();
        screen = new ImageListViewController;
        stack = new BaseNavigationController(screen);
    }
    void cleanup()
    {
        // The stack goes before the fixture is reset.
        delete stack;
        f.reset();
    }

    void firstAppearanceLoadsTheFirstPage()
    {
        f->service->enqueue(kList, page(1, 100, 10));
        appear();
        QCOMPARE(Recorded::analytics().first().values.value("eventId").toString(), QStringLiteral("tab_pic"));
        QCOMPARE(ids(*screen).size(), 10);
        const RecordedRequest request = listRequests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // The GET carries exactly these two keys and nothing else.
        QCOMPARE(ShareFixture::ownKeys(request), (QStringList{"page", "token"}));
        QCOMPARE(request.parameter("page"), QStringLiteral("1"));
        QCOMPARE(request.parameter("token"), QString(ShareFixture::Token));

        // Coming back with rows asks for nothing.
        stack->stackWillDisappear(false);
        stack->stackDidDisappear(false);
        stack->stackWillAppear(false);
        stack->stackDidAppear(false);
        // Lets queued work run, so a request sent on reappearing would already be recorded.
        QTest::qWait(0);
        QCOMPARE(listRequests().size(), 1);
    }

    // The grid's model, with the cell roles, under the model tester (which fetches more by
    // itself) through three pages and the empty one.
    void modelPassesTheTester()
    {
        f->service->enqueue(kList, page(1, 100, 10));
        f->service->enqueue(kList, page(2, 200, 10));
        f->service->enqueue(kList, page(3, 300, 3));
        // An empty fourth page sets atEnd, which stops the tester's own fetching.
        f->service->enqueue(kList, page(4, 0, 0));
        // Made before appear() so the tester watches every row insertion, the first page's
        // included.
        QAbstractItemModelTester tester(screen->list(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        appear();
        QTRY_VERIFY(screen->list()->atEnd());
        // 10 + 10 + 3 rows; the empty page adds none.
        QCOMPARE(ids(*screen).size(), 23);
        const QHash<int, QByteArray> roles = screen->list()->roleNames();
        QCOMPARE(QSet<QByteArray>(roles.begin(), roles.end()),
                 (QSet<QByteArray>{"imageId", "cover", "moneyText", "showsMoney", "readText"}));
        const QModelIndex second = screen->list()->index(1);
        // Row 1 comes from page 1 with income "0.30" and scanCount "10".
        QCOMPARE(second.data(roles.key("moneyText")).toString(), QStringLiteral("￥0.30"));
        QCOMPARE(second.data(roles.key("readText")).toString(), QStringLiteral("扫码数：10"));
        // The cover role adds a resize query to the server's small image URL.
        QCOMPARE(second.data(roles.key("cover")).toUrl(), QUrl("http://127.0.0.1:9/img/101.png?imageView2/2/w/600/h/400"));
        // Row 2 has showPrice 2, which hides the money, as cells_data also expects.
        QCOMPARE(screen->list()->index(2).data(roles.key("showsMoney")).toBool(), false);
    }

    void withoutATokenTheTokenIsEmpty()
    {
        // Removes the stored login that signIn-style code writes to usr.txt.
        Interface::deleteFileWithFileName(QStringLiteral("usr.txt"));
        f->service->enqueue(kList, page(1, 100, 2));
        appear();
        // The token key is still sent, only with an empty value.
        QVERIFY(listRequests().first().hasParameter("token"));
        QCOMPARE(listRequests().first().parameter("token"), QStringLiteral(""));
    }

    // Load-more asks for the answer's page + 1 and appends; an empty page ends the list; a
    // refresh that brings posters starts it again.
    void pagingEndsOnAnEmptyPage()
    {
        f->service->enqueue(kList, page(1, 100, 10));
        appear();
        f->service->enqueue(kList, page(2, 200, 10));
        screen->loadMore();
        waitForIdle();
        // The second request asks for page 2, one past the page number in the first answer.
        QCOMPARE(listRequests().last().parameter("page"), QStringLiteral("2"));
        QCOMPARE(ids(*screen).size(), 20);
        // Index 10 is the first row of page 2, so the new rows were appended after the first ten.
        QCOMPARE(ids(*screen).at(10), QStringLiteral("200"));

        f->service->enqueue(kList, page(3, 0, 0));
        screen->loadMore();
        waitForIdle();
        QCOMPARE(listRequests().last().parameter("page"), QStringLiteral("3"));
        QVERIFY(screen->list()->atEnd());
        QCOMPARE(ids(*screen).size(), 20);
        // Once atEnd is set, a further loadMore must send nothing; the request count is taken to
        // prove it.
        const int sent = int(listRequests().size());
        screen->loadMore();
        QTest::qWait(0);
        QCOMPARE(listRequests().size(), sent);

        f->service->enqueue(kList, page(1, 300, 4));
        // A refresh asks for page 1 again, replaces the rows and clears atEnd because the answer
        // is not empty.
        screen->loadNew();
        waitForIdle();
        QCOMPARE(listRequests().last().parameter("page"), QStringLiteral("1"));
        QVERIFY(!screen->list()->atEnd());
        QCOMPARE(ids(*screen), (QStringList{"300", "301", "302", "303"}));
    }

    void failuresKeepTheRows_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<QString>("hud");
        // A missing HTTP answer shows a fixed network message. A refused envelope shows the
        // server's own message, prefixed "error:".
        QTest::newRow("no answer") << ScriptedAnswer::httpError(502) << "error:当前网络不稳定，请稍后重试！";
        QTest::newRow("refused") << ScriptedAnswer::envelope(3, "服务维护中") << "error:服务维护中";
    }
    void failuresKeepTheRows()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(QString, hud);
        f->service->enqueue(kList, page(1, 100, 10));
        appear();
        // The failing answer is queued once for each request expected: here for loadMore, and
        // again for loadNew.
        f->service->enqueue(kList, answer);
        screen->loadMore();
        waitForIdle();
        QCOMPARE(Recorded::hud().last(), hud);
        QCOMPARE(ids(*screen).size(), 10);
        f->service->enqueue(kList, answer);
        screen->loadNew();
        waitForIdle();
        QCOMPARE(ids(*screen).size(), 10);
    }

    // A member who tapped a poster's earn button while logged out is logged out here.
    void loggedOutOnReturn()
    {
        // Set before the tab appears, this flag makes the screen log out instead of loading.
        UserManger::manger()->setIsExit(true);
        appear();
        QVERIFY(!UserManger::manger()->isExit());
        QVERIFY(!UserManger::manger()->isAutoLogin());
        // Neither flag is left set, and no list request goes out.
        QVERIFY(listRequests().isEmpty());
        // The delivered call arrives later, so the test waits for it.
        QTRY_VERIFY(!f->delivered->isEmpty());
        QCOMPARE(f->delivered->first().at(0).toString(), QStringLiteral("login_failed"));
    }

    void reloads_data()
    {
        QTest::addColumn<QVariant>("sender");
        QTest::addColumn<bool>("reloads");
        // No sender or false reloads. True or any text does not.
        QTest::newRow("none") << QVariant() << true;
        QTest::newRow("false") << QVariant(false) << true;
        QTest::newRow("true") << QVariant(true) << false;
        QTest::newRow("text") << QVariant(QStringLiteral("tab")) << false;
    }
    void reloads()
    {
        QFETCH(QVariant, sender);
        QFETCH(bool, reloads);
        // setAnswer serves the same page to every request, so the appearance and any reload both
        // get an answer.
        f->service->setAnswer(kList, page(1, 100, 3));
        appear();
        const int sent = int(listRequests().size());
        screen->reload(sender);
        waitForIdle();
        QCOMPARE(int(listRequests().size()), sent + (reloads ? 1 : 0));
    }

    void loginReloadsTheList()
    {
        f->service->setAnswer(kList, page(1, 100, 3));
        appear();
        const int sent = int(listRequests().size());
        // Posting this notification alone triggers exactly one more list request.
        Utilities::postNotification(QStringLiteral("reload_image_list"), QVariant());
        QTRY_COMPARE(int(listRequests().size()), sent + 1);
        waitForIdle();
    }

    void cellOpensThePoster()
    {
        f->service->setAnswer(kList, page(1, 100, 3));
        appear();
        // Index 1 pushes a poster screen for the second row, id "101".
        screen->openImage(1);
        auto* poster = qobject_cast<ImageInfoViewController*>(stack->topViewController());
        QVERIFY(poster);
        QVERIFY(poster->hidesBottomBarWhenPushed());
        QCOMPARE(poster->image()->tz_id, QStringLiteral("101"));
        stack->popViewControllerAnimated(false);
        // With only three rows, index 3 pushes nothing and the stack stays at depth 1.
        screen->openImage(3);
        QCOMPARE(stack->depth(), 1);
    }

    // What a cell shows, and where.
    void cells_data()
    {
        QTest::addColumn<int>("showPrice");
        QTest::addColumn<bool>("showsMoney");
        QTest::addColumn<QRectF>("read");
        // 375 pt wide: items 182.5 x 161.67, cards 172.5 wide, covers 115 high.
        QTest::newRow("price 0") << 0 << true << QRectF(70, 123.5, 102.5, 20);
        // Prices 0 and 1 show the money, so the scan count starts after the 60 pt money frame: x =
        // 10 + 60 = 70 and width = 172.5 - 70 = 102.5.
        QTest::newRow("price 1") << 1 << true << QRectF(70, 123.5, 102.5, 20);
        // With no money the count starts at the card's 10 pt inset: width = 172.5 - 20 = 152.5.
        QTest::newRow("price 2: wider count where the price was") << 2 << false << QRectF(10, 123.5, 152.5, 20);
    }
    void cells()
    {
        QFETCH(int, showPrice);
        QFETCH(bool, showsMoney);
        QFETCH(QRectF, read);
        const TZImage image = makeRecord<TZImage>(
            QJsonObject{{"id", "1"}, {"income", "0.35"}, {"showPrice", showPrice}, {"scanCount", "12"}});
        QCOMPARE(TZImageListCell::showsMoney(image), showsMoney);
        QCOMPARE(TZImageListCell::moneyText(image), QStringLiteral("￥0.35"));
        QCOMPARE(TZImageListCell::readText(image), QStringLiteral("扫码数：12"));
        // Half of 375 - 10 gives width 182.5. The height is 365 / 3 + 40, about 161.67.
        QCOMPARE(screen->itemSize(), QSizeF(182.5, 365.0 / 3 + 40));
        // Left-column cards sit 10 pt in, right-column cards at 0. Each card is 10 narrower and 10
        // shorter than its item.
        QCOMPARE(screen->cardFrame(0), QRectF(10, 10, 172.5, 365.0 / 3 + 30));
        QCOMPARE(screen->cardFrame(1), QRectF(0, 10, 172.5, 365.0 / 3 + 30));
        QCOMPARE(screen->coverFrame(), QRectF(0, 0, 172.5, 115));
        // The money frame starts 10 pt below the 115 pt cover, at y 125. The scan count sits at
        // 123.5.
        QCOMPARE(screen->moneyFrame(), QRectF(10, 125, 60, 20));
        QCOMPARE(screen->readFrame(showsMoney), read);
    }
};


QTEST_MAIN(TestImageList)
#include "tst_imagelist.moc"

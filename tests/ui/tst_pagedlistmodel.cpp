// The paged list model against the service double, under the model tester with fetch-more on:
// like a ListView, the tester asks for the next page as soon as rows arrive.
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "model/Home.h"
#include "model/TZImage.h"
#include "ui/PagedListModel.h"

#include <QAbstractItemModelTester>
#include <QNetworkAccessManager>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(Interface::Method)

namespace {
const QString kPath = QStringLiteral("api/imageMoney/getImageMoneyList");

ScriptedAnswer fixture(const QString& name)
{
    return ScriptedAnswer::raw(testData(name), "application/json");
}

// The "page" parameter of each request to the list's path, in order.
QStringList pagesAsked(const ServiceDouble& service)
{
    QStringList pages;
    for (const RecordedRequest& request : service.requestsTo(kPath))
        pages.append(request.parameter(QStringLiteral("page")));
    return pages;
}

template <class Item>
QVariant roleValue(const TypedPagedListModel<Item>& model, int row, const QByteArray& role)
{
    return model.data(model.index(row), model.roleNames().key(role));
}

QStringList ids(const TypedPagedListModel<TZImage>& model)
{
    QStringList list;
    for (const TZImage& image : model.rows())
        list.append(image.tz_id);
    return list;
}
} // namespace

// A list of posters as the image grid asks for it, watched by the model tester.
struct ListFixture
{
    explicit ListFixture(Interface::Method method = Interface::Method::GET)
    {
        ConfigManger::manger()->setUUID(QStringLiteral("DEVICE-1"));
        if (!service.start())
            qFatal("the service double did not start");
        service.pointAppAt();
        model.setRequest(kPath, method, [](int page) {
            RequestParameters parameters;
            parameters.set(QStringLiteral("page"), page);
            parameters.set(QStringLiteral("token"), QString());
            return parameters;
        });
    }

    // Waits until every request sent so far has ended (answered or failed) and its answer has
    // been read and handed on.
    bool waitForReplies(int count)
    {
        const bool ended = QTest::qWaitFor([&] { return replies.count() >= count; }, 5000);
        Interface::settleReadsForTests();
        return ended;
    }

    TestEnvironment env;
    ServiceDouble service;
    QSignalSpy replies{ApiSessionClient::sharedClient()->networkManager(), &QNetworkAccessManager::finished};
    TypedPagedListModel<TZImage> model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

class PagedListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesFollowTheAnswersUntilAnEmptyPage()
    {
        ListFixture f;
        QVERIFY(!f.model.canFetchMore({})); // nothing before a first page, whatever a view asks
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.enqueue(kPath, fixture("image_page_2.json"));
        f.service.enqueue(kPath, fixture("image_page_empty.json"));
        QSignalSpy loaded(&f.model, &PagedListModel::pageLoaded);

        f.model.refresh();
        QVERIFY(f.model.loading());
        QVERIFY(f.model.refreshing());
        QTRY_VERIFY(f.model.atEnd());

        // "lastPage" 1 and "count" 3 are not read: only the empty third page ends the list.
        QCOMPARE(pagesAsked(f.service), (QStringList{"1", "2", "3"}));
        QCOMPARE(f.service.requestsTo(kPath).first().method, QByteArray("GET"));
        QCOMPARE(ids(f.model), (QStringList{"11", "12", "13"}));
        QCOMPARE(f.model.count(), 3);
        QCOMPARE(f.model.page(), 3);
        QVERIFY(!f.model.loading());
        QVERIFY(!f.model.canFetchMore({}));
        QVERIFY(f.model.errorText().isEmpty());
        QCOMPARE(loaded.count(), 3);
        QCOMPARE(loaded.at(0), (QVariantList{true, 2}));
        QCOMPARE(loaded.at(2), (QVariantList{false, 0}));

        // A refresh replaces the rows and clears the end; the next page is asked at once.
        f.service.enqueue(kPath, fixture("image_page_1_refreshed.json"));
        f.service.setAnswer(kPath, ScriptedAnswer().heldBack());
        QSignalSpy atEnd(&f.model, &PagedListModel::atEndChanged);
        f.model.refresh();
        QTRY_COMPARE(ids(f.model), QStringList{"21"});
        QVERIFY(!f.model.atEnd());
        QCOMPARE(atEnd.count(), 1);
        QCOMPARE(f.model.page(), 1);
        QVERIFY(f.model.loading());
        QVERIFY(!f.model.refreshing());
        QTRY_COMPARE(pagesAsked(f.service).mid(3), (QStringList{"1", "2"}));
    }

    void rolesReadTheStoredRecords()
    {
        ListFixture f;
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.setAnswer(kPath, ScriptedAnswer().heldBack());
        f.model.refresh();
        QTRY_COMPARE(f.model.count(), 2);

        QCOMPARE(roleValue(f.model, 0, "tz_id"), QVariant(QStringLiteral("11")));
        QCOMPARE(roleValue(f.model, 0, "tz_price"), QVariant(QStringLiteral("0.50")));
        QCOMPARE(roleValue(f.model, 1, "tz_showPrice"), QVariant(2));
        QCOMPARE(roleValue(f.model, 1, "tz_scan_count"), QVariant(QStringLiteral("0")));
        QCOMPARE(roleValue(f.model, 0, "tz_image_small").toUrl(),
                 QUrl(QStringLiteral("http://127.0.0.1:9/posters/11.png?imageView2/2/w/600/h/400")));
        // A local file named by the service is no image of a list.
        QCOMPARE(roleValue(f.model, 1, "tz_image_small").toUrl(), QUrl());
        QVERIFY(!f.model.data(f.model.index(0), Qt::DisplayRole).isValid());
        QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
        f.model.changeRow(1, [](TZImage& image) { image.tz_scan_count = QStringLiteral("5"); });
        QCOMPARE(changed.count(), 1);
        QCOMPARE(roleValue(f.model, 1, "tz_scan_count"), QVariant(QStringLiteral("5")));

        TypedPagedListModel<Home> feed;
        QVERIFY(feed.roleNames().values().contains("homeId")); // "id" is taken in QML
        const QJsonObject data = testDataObject("feed_page_1.json").value("data").toObject();
        feed.setRows(TypedPagedListModel<Home>::readTypedPage(JsonFields(data)).list);
        QCOMPARE(roleValue(feed, 0, "homeId"), QVariant(QStringLiteral("301")));
        QCOMPARE(roleValue(feed, 0, "shareType"), QVariant(3));
        QCOMPARE(roleValue(feed, 0, "cover").toUrl(),
                 QUrl(QStringLiteral("https://img.example.com/301.jpg?imageView2/2/w/200/h/160")));
    }

    void imageAddressesFollowTheAddressRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("https") << "https://img.example.com/a.png" << true;
        QTest::newRow("http on this machine") << "http://127.0.0.1:8080/a.png" << true;
        QTest::newRow("http elsewhere") << "http://img.example.com/a.png" << false;
        QTest::newRow("file") << "file:///home/someone/a.png" << false;
        QTest::newRow("qrc") << "qrc:/Yarrowlet/assets/nav_logo.svg" << false;
        QTest::newRow("data") << "data:image/png;base64,iVBORw0KGgo=" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no address, only the suffix") << "?imageView2/2/w/600/h/400" << false;
        QTest::newRow("empty") << "" << false;
    }
    void imageAddressesFollowTheAddressRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QCOMPARE(PagedListModel::imageUrl(text), shown ? QUrl(text) : QUrl());
    }

    void failuresKeepRowsAndPage_data()
    {
        QTest::addColumn<ScriptedAnswer>("failure");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<bool>("answered");
        QTest::newRow("no answer") << ScriptedAnswer::httpError(502) << Error::noAnswerText() << false;
        QTest::newRow("not JSON") << ScriptedAnswer::raw("<html>", "text/html") << Error::noAnswerText() << false;
        QTest::newRow("not an object") << ScriptedAnswer::raw("[1, 2]", "application/json")
                                       << Error::noAnswerText() << false;
        QTest::newRow("server message") << fixture("page_failure.json")
                                        << QStringLiteral("服务器开小差了，请稍后再来") << true;
    }
    void failuresKeepRowsAndPage()
    {
        QFETCH(ScriptedAnswer, failure);
        QFETCH(QString, errorText);
        QFETCH(bool, answered);
        ListFixture f;
        QSignalSpy failed(&f.model, &PagedListModel::pageFailed);
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.enqueue(kPath, failure); // the next page
        f.model.refresh();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0), (QVariantList{errorText, answered}));
        QCOMPARE(f.model.errorText(), errorText);
        QCOMPARE(ids(f.model), (QStringList{"11", "12"}));
        QCOMPARE(f.model.page(), 1);
        QVERIFY(!f.model.loading());
        QVERIFY(!f.model.atEnd());
        QVERIFY(f.model.canFetchMore({})); // the member can try again

        // A failed refresh leaves the rows too; the next request clears the text.
        f.service.enqueue(kPath, failure);
        f.model.refresh();
        QVERIFY(f.model.errorText().isEmpty());
        QTRY_COMPARE(failed.count(), 2);
        QCOMPARE(f.model.errorText(), errorText);
        QCOMPARE(f.model.count(), 2);
        QVERIFY(!f.model.loading());
    }

    void lateAnswerOfAnOlderRefreshIsDropped()
    {
        ListFixture f;
        f.service.enqueue(kPath, fixture("image_page_1.json").heldBack());
        f.model.refresh();
        QVERIFY(f.service.waitForRequests(1));
        f.service.enqueue(kPath, fixture("image_page_1_refreshed.json"));
        f.service.setAnswer(kPath, fixture("image_page_empty.json").heldBack());
        f.model.refresh();
        QTRY_COMPARE(ids(f.model), QStringList{"21"});
        QVERIFY(f.service.waitForRequests(3)); // the next page, asked at once

        // The first refresh's answer comes last of all, and is dropped.
        QCOMPARE(f.service.releaseHeld(), 2);
        QVERIFY(f.waitForReplies(3));
        QCOMPARE(ids(f.model), QStringList{"21"});
        QVERIFY(f.model.atEnd());
        QVERIFY(!f.model.loading());
    }

    void nextPageArrivingAfterARefreshIsDropped()
    {
        ListFixture f;
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.setAnswer(kPath, fixture("image_page_2.json").heldBack());
        f.model.refresh();
        QTRY_COMPARE(f.model.count(), 2);
        QTRY_COMPARE(pagesAsked(f.service), (QStringList{"1", "2"}));

        f.service.enqueue(kPath, fixture("image_page_1_refreshed.json"));
        f.model.refresh();
        QTRY_COMPARE(ids(f.model), QStringList{"21"});
        QTRY_COMPARE(pagesAsked(f.service), (QStringList{"1", "2", "1", "2"}));

        // Both next pages answer: only the one asked after the refresh is appended.
        QCOMPARE(f.service.releaseHeld(), 2);
        QVERIFY(f.waitForReplies(4));
        QCOMPARE(ids(f.model), (QStringList{"21", "13"}));
        QCOMPARE(f.model.page(), 2);
    }

    void loginExpiredEndsLoading_data()
    {
        QTest::addColumn<Interface::Method>("method");
        QTest::addColumn<QString>("errorText");
        // A GET answered -126 never reaches the model; loading ends all the same.
        QTest::newRow("GET") << Interface::Method::GET << QString();
        QTest::newRow("POST") << Interface::Method::POST << QStringLiteral("登录已过期，请重新登录");
    }
    void loginExpiredEndsLoading()
    {
        QFETCH(Interface::Method, method);
        QFETCH(QString, errorText);
        ListFixture f(method);
        QSignalSpy failed(&f.model, &PagedListModel::pageFailed);
        QSignalSpy loading(&f.model, &PagedListModel::loadingChanged);
        f.service.enqueue(kPath, fixture("page_login_expired.json"));
        f.model.refresh();
        QVERIFY(f.waitForReplies(1));
        QTRY_VERIFY(!f.model.loading());
        QCOMPARE(loading.count(), 2);
        QCOMPARE(f.model.errorText(), errorText);
        QCOMPARE(failed.count(), errorText.isEmpty() ? 0 : 1);
        QCOMPARE(f.model.count(), 0);
        QVERIFY(!f.model.canFetchMore({}));
    }

    void emptyFirstPage_data()
    {
        QTest::addColumn<bool>("endsTheList");
        QTest::addColumn<QStringList>("pages");
        // Income details: the list goes on; an answer without "page" makes the next one page 1.
        QTest::newRow("usual") << false << QStringList{"1", "1"};
        // The image grid: an empty first page ends it.
        QTest::newRow("image grid") << true << QStringList{"1"};
    }
    void emptyFirstPage()
    {
        QFETCH(bool, endsTheList);
        QFETCH(QStringList, pages);
        ListFixture f;
        PagedListModel::Rules rules;
        rules.emptyFirstPageEnds = endsTheList;
        f.model.setRules(rules);
        f.service.enqueue(kPath, ScriptedAnswer::envelope(0, {}, QJsonObject{{"list", QJsonArray()}}));
        f.service.setAnswer(kPath, ScriptedAnswer().heldBack());
        QSignalSpy loaded(&f.model, &PagedListModel::pageLoaded);
        f.model.refresh();
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(f.model.atEnd(), endsTheList);
        QCOMPARE(f.model.page(), 0);
        QCOMPARE(f.model.loading(), !endsTheList); // the next page was asked at once, or not
        QTRY_COMPARE(pagesAsked(f.service), pages);
    }

    void pageNumberWithNoNextOneEndsTheList_data()
    {
        QTest::addColumn<QJsonArray>("answered"); // the "page" of each answer, each with a row
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("largest int on the first page") << QJsonArray{2147483647} << QStringList{"1"};
        QTest::newRow("beyond int") << QJsonArray{1e12} << QStringList{"1"};
        QTest::newRow("largest int on a next page") << QJsonArray{1, 2147483647} << QStringList{"1", "2"};
        QTest::newRow("one below the largest is followed")
            << QJsonArray{2147483646, 2147483647} << QStringList{"1", "2147483647"};
    }
    void pageNumberWithNoNextOneEndsTheList()
    {
        QFETCH(QJsonArray, answered);
        QFETCH(QStringList, asked);
        ListFixture f;
        for (const QJsonValue& page : answered) {
            const QJsonArray rows{QJsonObject{{"id", "1"}}};
            f.service.enqueue(kPath, ScriptedAnswer::envelope(0, {}, QJsonObject{{"page", page}, {"list", rows}}));
        }
        // Any further page would be asked and held.
        f.service.setAnswer(kPath, ScriptedAnswer().heldBack());
        f.model.refresh();
        QTRY_VERIFY(f.model.atEnd());
        QCOMPARE(f.model.page(), 2147483647);
        QVERIFY(!f.model.canFetchMore({}));
        f.service.settle();
        QCOMPARE(pagesAsked(f.service), asked);
        QCOMPARE(f.model.count(), int(answered.size()));
    }

    void feedKeepsItsPageNumberOnAnEmptyPage()
    {
        ListFixture f;
        PagedListModel::Rules rules;
        rules.emptyFirstPageEnds = true;
        rules.emptyPageKeepsNumber = true;
        f.model.setRules(rules);
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.enqueue(kPath, fixture("image_page_empty.json")); // its "page" is 3
        f.model.refresh();
        QTRY_VERIFY(f.model.atEnd());
        QCOMPARE(f.model.page(), 1);
        QCOMPARE(f.model.count(), 2);
    }

    void clearingStartsThePagingAgain()
    {
        // The feed empties its pages after a login: a next page still running is dropped, and
        // an empty view asks for nothing until the refresh answers.
        ListFixture f;
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.setAnswer(kPath, fixture("image_page_2.json").heldBack());
        f.model.refresh();
        QTRY_COMPARE(pagesAsked(f.service), (QStringList{"1", "2"}));
        f.model.clear();
        QCOMPARE(f.model.count(), 0);
        QVERIFY(!f.model.loading());
        QVERIFY(!f.model.canFetchMore({}));
        QCOMPARE(f.service.releaseHeld(), 1);
        QVERIFY(f.waitForReplies(2));
        QCOMPARE(f.model.count(), 0);
        QCOMPARE(f.model.page(), 1);
    }

    void oneAnswerListHasNoNextPage()
    {
        ListFixture f;
        PagedListModel::Rules rules;
        rules.nextPages = false;
        f.model.setRules(rules);
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.model.refresh();
        QVERIFY(f.waitForReplies(1));
        QTRY_COMPARE(f.model.count(), 2);
        QVERIFY(!f.model.loading());
        QVERIFY(!f.model.canFetchMore({}));
        f.model.fetchMore({});
        QVERIFY(!f.model.loading());
        QCoreApplication::processEvents();
        QCOMPARE(pagesAsked(f.service), QStringList{"1"});
    }

    void screenPlacesRowsOnAnotherList()
    {
        // The feed puts an answer on the page of the channel it names; the asking page only
        // takes the page number and the end of the list from it.
        ListFixture f;
        TypedPagedListModel<TZImage> other;
        f.model.setPlacer([&other](const TypedPagedListModel<TZImage>::Page& page) {
            other.setRows(page.list);
            return true;
        });
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.service.setAnswer(kPath, ScriptedAnswer().heldBack());
        QSignalSpy loaded(&f.model, &PagedListModel::pageLoaded);
        f.model.refresh();
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(f.model.count(), 0);
        QCOMPARE(other.count(), 2);
        QCOMPARE(f.model.page(), 1);
        QVERIFY(!f.model.atEnd());
    }

    // A page is placed only once it has been read (off the main thread): until then the request
    // runs, and a refresh meanwhile drops it.
    void refreshWhileAPageIsReadDropsIt()
    {
        ListFixture f;
        // The reading thread is held by another answer, so the list's answers wait their turn.
        auto gate = std::make_shared<QSemaphore>();
        auto open = qScopeGuard([gate] { gate->release(1000); });
        Interface::requestRead(QStringLiteral("api/hold"), Interface::Method::GET, {}, nullptr,
                               [gate](const JsonFields&, const Error&) {
                                   gate->acquire();
                                   return Interface::Delivery([] {});
                               });
        QTRY_COMPARE(f.replies.count(), 1);
        QSignalSpy loaded(&f.model, &PagedListModel::pageLoaded);
        f.service.enqueue(kPath, fixture("image_page_1.json"));
        f.model.refresh();
        QTRY_COMPARE(f.replies.count(), 2);
        QVERIFY(f.model.loading());
        QVERIFY(f.model.refreshing());
        QCOMPARE(f.model.count(), 0);

        f.service.enqueue(kPath, fixture("image_page_1_refreshed.json"));
        f.service.setAnswer(kPath, fixture("image_page_empty.json"));
        f.model.refresh();
        QTRY_COMPARE(f.replies.count(), 3);
        open.dismiss();
        gate->release(1000);
        QTRY_VERIFY(f.model.atEnd());
        QVERIFY(f.waitForReplies(4));
        QCOMPARE(ids(f.model), QStringList{"21"});
        QCOMPARE(loaded.count(), 2); // the refresh's page and the empty next one
        QCOMPARE(loaded.at(0), (QVariantList{true, 1}));
        QVERIFY(!f.model.loading());
    }

    void answerForAListAlreadyGoneRunsNothing()
    {
        ListFixture f;
        auto* list = new TypedPagedListModel<TZImage>;
        list->setRequest(kPath, Interface::Method::GET, {});
        f.service.enqueue(kPath, fixture("image_page_1.json").heldBack());
        list->refresh();
        QVERIFY(f.service.waitForRequests(1));
        delete list;
        QCOMPARE(f.service.releaseHeld(), 1);
        QVERIFY(f.waitForReplies(1));
    }
};

QTEST_GUILESS_MAIN(PagedListModelTest)
#include "tst_pagedlistmodel.moc"

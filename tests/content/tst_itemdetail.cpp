// The article page: the earn button by share type, the panel with its pre-report and the QQ /
// Weibo addresses, the Moments limit, the system sheet's report, the cover, and its links.

#include "Recorded.h"
#include "WebPageFixture.h"

#include "content/ItemDetailViewController.h"
#include "platform/Analytics.h"

namespace {
// The credited answer to the share report: code 0 with an income of 0.30. init installs it for
// every test.
const QByteArray kCredited = R"({"code":0,"message":"分享成功","data":{"income":"0.30"}})";

// Keeps only calls of kind "event" and returns their eventId in recorded order. Tests compare
// either the whole list or its last entry.
QStringList events()
{
    QStringList ids;
    for (const Analytics::Call& call : Recorded::analytics()) {
        if (call.what == u"event")
            ids.append(call.values.value(QStringLiteral("eventId")).toString());
    }
    return ids;
}

// Numbers platforms from 1. For {1, 0, 1} this gives platforms 1, 2 and 3, titled 平台1 to 平台3, with
// only 1 and 3 marked as shown.
QJsonArray platforms(const QList<int>& shows)
{
    QJsonArray list;
    for (int i = 0; i < shows.size(); ++i) {
        const int code = i + 1;
        list.append(QJsonObject{{"platform", code}, {"title", QStringLiteral("平台%1").arg(code)}, {"show", shows.at(i)}});
    }
    return list;
}
} // namespace

class TestItemDetail : public QObject
{
    Q_OBJECT
    std::unique_ptr<WebPageFixture> f;

    // Builds article 12 from the base record, shows it, and reports its own url with no page
    // history. Keys in extra override or add to the base. The HUD is reset last, so lastHudEvent
    // sees only what the test itself triggers.
    ItemDetailViewController* open(const QJsonObject& extra = {}, const QImage& cover = QImage())
    {
        QJsonObject record{{"id", 12},
                           {"title", "文章"},
                           {"description", "描述"},
                           {"url", f->at("h5/article.html")},
                           {"cover", f->at("img/p.png")},
                           {"income", "0.30"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            record.insert(it.key(), it.value());
        // The page passes through the fixture's show before the state report that follows.
        auto* page = f->show(new ItemDetailViewController(makeRecord<Home>(record), cover));
        page->pageStateChanged(QUrl(page->url()), false);
        Recorded::resetHud();
        return page;
    }

private slots:
    void init()
    {
        f = std::make_unique<WebPageFixture>();
        // The page service must be up before f->at() can build addresses on it.
        QVERIFY(f->startPages());
        f->service->setAnswer("api/content/addShare", ScriptedAnswer::raw(kCredited, "application/json"));
        // Cleared after setup, so events() lists only what the page logs.
        Recorded::clearAnalytics();
    }
    void cleanup() { f.reset(); }

    void screen()
    {
        installConfig({{"contentButtonText", QJsonObject{{"content", "分享到朋友圈赚钱"}}}});
        ItemDetailViewController* page = open();
        // The configured text reaches the earn button with two leading spaces.
        QCOMPARE(page->earnTitle(), QStringLiteral("  分享到朋友圈赚钱"));
        QCOMPARE(page->rightItemImage(), QStringLiteral("top_fx"));
        QCOMPARE(page->requestUrl(), QUrl(f->at("h5/article.html"))); // unchanged
        // Opening the article logs exactly one event.
        QCOMPARE(events(), QStringList{"test_clickin"});
        // No page title, no "关闭"; back leaves the article even with a page history.
        page->pageStateChanged(QUrl(f->at("h5/article.html#2")), true);
        page->webViewDidFinishLoad(QStringLiteral("文档标题"));
        QCOMPARE(page->title(), QStringLiteral(""));
        QVERIFY(page->leftTextItem().isEmpty());
        page->backItemTapped();
        // The page was pushed onto the fixture's stack. A depth of 1 means back popped it even
        // though the web view had history.
        QCOMPARE(f->stack->depth(), 1);
    }

    void loggedOutSharesAskForLogin()
    {
        ItemDetailViewController* page = open();
        // With auto-login off, both the earn button and the right item must stop at login. That
        // gives two login_failed deliveries.
        UserManger::manger()->setAutoLogin(false);
        page->makeMoney();
        page->rightItemTapped();
        // QTRY waits because the deliveries may arrive after the calls return.
        QTRY_COMPARE(std::count_if(f->delivered->begin(), f->delivered->end(),
                                   [](const QList<QVariant>& c) { return c.at(0).toString() == u"login_failed"; }),
                     2);
        QVERIFY(!WebPageFixture::shownSheet());
        QVERIFY(f->sheet->presented.isEmpty());
        QVERIFY(!events().contains(QStringLiteral("share_in")));
    }

    // The earn button: share types 2 and 4 take the system sheet, others the panel of the
    // article's shown platforms (the fixed five when none is shown).
    void earnButton_data()
    {
        QTest::addColumn<int>("shareType");
        QTest::addColumn<QList<int>>("shows");
        QTest::addColumn<QString>("opens");
        QTest::newRow("type 0, listed platforms") << 0 << QList<int>{1, 0, 1} << "panel 平台1,平台3";
        QTest::newRow("type 1 too") << 1 << QList<int>{0, 0, 1} << "panel 平台3";
        QTest::newRow("all hidden: the fixed five") << 0 << QList<int>{0, 0} << "panel QQ,QQ空间,朋友圈,微信,微博";
        QTest::newRow("none: the fixed five") << 0 << QList<int>{} << "panel QQ,QQ空间,朋友圈,微信,微博";
        QTest::newRow("type 2") << 2 << QList<int>{1} << "sheet";
        QTest::newRow("type 4") << 4 << QList<int>{1} << "sheet";
    }
    void earnButton()
    {
        QFETCH(int, shareType);
        QFETCH(QList<int>, shows);
        QFETCH(QString, opens);
        // Clears any scripted answer left from an earlier row.
        f->sheet->answer.reset();
        ItemDetailViewController* page = open({{"shareType", shareType}, {"shareConfig", platforms(shows)}});
        page->makeMoney();
        // share_in is logged for every share type, before anything opens.
        QCOMPARE(events().last(), QStringLiteral("share_in"));
        QString got;
        // The panel is checked first. If neither the panel nor the system sheet opened, got stays
        // empty and the comparison fails.
        if (ShareSheet* sheet = WebPageFixture::shownSheet())
            got = "panel " + WebPageFixture::slotTitles(sheet).join(u',');
        else if (!f->sheet->presented.isEmpty())
            got = QStringLiteral("sheet");
        QCOMPARE(got, opens);
    }

    // A panel choice: the pre-report first (for every code), the platform's address, the event,
    // then the share, reported as an article share once the platform confirms.
    void panelChoice_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("sharedUrl");
        QTest::newRow("QQ takes the QQ address") << 1 << "test_share_qq" << "http://qq.example.com/h5/article.html";
        QTest::newRow("QZone too") << 5 << "test_share_qzone" << "http://qq.example.com/h5/article.html";
        QTest::newRow("Weibo takes the Weibo address") << 2 << "test_share_weibo" << "http://wb.example.com/h5/article.html";
        QTest::newRow("WeChat shares shareUrl") << 3 << "test_share_wechat" << "SHARE";
        QTest::newRow("Moments") << 4 << "test_share_moment" << "SHARE";
    }
    void panelChoice()
    {
        QFETCH(int, code);
        QFETCH(QString, event);
        QFETCH(QString, sharedUrl);
        // Configures both domains and the app id that the pre-report must carry.
        installConfig({{"qqDomain", "qq.example.com"}, {"weiboDomain", "wb.example.com"},
                   {"open", QJsonObject{{"weixin", QJsonObject{{"appId", "wxCONFIG"}}}}}});
        // The record adds shareUrl and type "1". The type is sent in the pre-report.
        ItemDetailViewController* page = open({{"shareUrl", f->at("h5/share.html")}, {"type", "1"}});
        page->makeMoney();
        QVERIFY(WebPageFixture::shownSheet());
        // Maps a platform code to its panel item id: 1 → 100, 5 → 101, 4 → 102, 3 → 103, and
        // anything else, here 2, → 104.
        WebPageFixture::shownSheet()->chooseItem(code == 1 ? 100 : code == 5 ? 101 : code == 4 ? 102 : code == 3 ? 103 : 104);

        // The share report follows the platform's confirmation, so the test waits for it before
        // reading the request log.
        QTRY_COMPARE(f->service->requestsTo("api/content/addShare").size(), 1);
        QStringList road;
        // Only /api/ paths are kept, so the cover fetch of img/p.png does not enter the sequence.
        for (const RecordedRequest& request : f->service->requests()) {
            if (request.path.startsWith(u"/api/"))
                road.append(ServiceDouble::matchKey(request.path));
        }
        // The pre-report must come before the share report.
        QCOMPARE(road, (QStringList{"api/app/beforeAddShare", "api/content/addShare"}));
        const RecordedRequest pre = f->service->requestsTo("api/app/beforeAddShare").first();
        // The pre-report carries exactly these keys, no more.
        QCOMPARE(ShareFixture::ownKeys(pre), (QStringList{"contentId", "appId", "platform", "type", "token"}));
        QCOMPARE(pre.parameter("contentId"), QStringLiteral("12"));
        QCOMPARE(pre.parameter("appId"), QStringLiteral("wxCONFIG"));
        QCOMPARE(pre.parameter("platform"), QString::number(code));
        QCOMPARE(pre.parameter("type"), QStringLiteral("1"));
        QCOMPARE(events().last(), event);
        const RecordedRequest report = f->service->requestsTo("api/content/addShare").first();
        QCOMPARE(report.parameter("contentId"), QStringLiteral("12"));
        QCOMPARE(report.parameter("platform"), QString::number(code));

        QString url;
        // Codes 1 and 5 share through the first SDK's url, code 2 through the second's webpageUrl,
        // and the rest through wechat's.
        if (code == 1 || code == 5)
            url = f->sdks.qq->messages.first().url;
        else if (code == 2)
            url = f->sdks.weibo->messages.first().webpageUrl;
        else
            url = f->sdks.wechat->messages.first().webpageUrl;
        if (sharedUrl == u"SHARE")
            sharedUrl = f->at("h5/share.html");
        else
            sharedUrl.replace(QStringLiteral("/h5"), QStringLiteral(":%1/h5").arg(f->service->port()));
        QCOMPARE(url, sharedUrl);
    }

    void preReportAppId_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the article's") << "wxARTICLE" << "wxCONFIG" << "wxARTICLE";
        QTest::newRow("else the configuration's") << "" << "wxCONFIG" << "wxCONFIG";
        QTest::newRow("neither: left out") << "" << "" << "(absent)";
    }
    // Resolves the pre-report's appId: the article's own appId wins over the configured one. When
    // neither is set, the key is left out rather than sent empty.
    void preReportAppId()
    {
        QFETCH(QString, article);
        QFETCH(QString, configured);
        QFETCH(QString, sent);
        if (!configured.isEmpty())
            installConfig({{"open", QJsonObject{{"weixin", QJsonObject{{"appId", configured}}}}}});
        ItemDetailViewController* page =
            open(article.isEmpty() ? QJsonObject{} : QJsonObject{{"weixin", QJsonObject{{"appId", article}}}});
        // Sends the pre-report for platform 3 directly, without opening the panel.
        page->reportAppId(3);
        QTRY_COMPARE(f->service->requestsTo("api/app/beforeAddShare").size(), 1);
        const RecordedRequest pre = f->service->requestsTo("api/app/beforeAddShare").first();
        // hasParameter tells an absent key apart from an empty one.
        QCOMPARE(pre.hasParameter("appId") ? pre.parameter("appId") : QStringLiteral("(absent)"), sent);
    }

    void momentsLimitReached()
    {
        // Allows one share per interval. The record() call that follows uses up that one share
        // before the page opens.
        installConfig({{"shareLimit", QJsonObject{{"times", 1}, {"interval", 10}}}});
        ShareManger::manger()->record();
        ItemDetailViewController* page = open({{"isHighPrice", 2}});
        page->makeMoney();
        // Choosing Moments is refused with an error HUD. The event and the pre-report still go
        // out, but no message reaches the SDK.
        WebPageFixture::shownSheet()->chooseItem(102); // 朋友圈
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:分享频率过高，稍后再试！"));
        QCOMPARE(events().last(), QStringLiteral("test_share_moment"));
        QTRY_COMPARE(f->service->requestsTo("api/app/beforeAddShare").size(), 1);
        QVERIFY(f->sdks.wechat->messages.isEmpty());
    }

    void panelSharesUrlWithoutShareUrl()
    {
        // With an empty shareUrl, the panel shares the article's own url.
        ItemDetailViewController* page = open({{"shareUrl", ""}});
        page->makeMoney();
        WebPageFixture::shownSheet()->chooseItem(103); // 微信
        QCOMPARE(f->sdks.wechat->messages.first().webpageUrl, f->at("h5/article.html"));
    }

    // The system sheet reports with its activity; an unlisted one keeps the page's last code.
    void systemSheetReports()
    {
        ItemDetailViewController* page = open({{"shareUrl", f->at("h5/share.html")}});
        // Mail and Message are unlisted. Mail therefore reports the page's starting code 0, the
        // timeline activity reports 4, and Message keeps that 4, giving 0, 4, 4.
        const QStringList activities{"com.apple.UIKit.activity.Mail", "com.tencent.xin.sharetimeline",
                                     "com.apple.UIKit.activity.Message"};
        for (const QString& activity : activities) {
            f->sheet->answer = FakeSystemShareSheet::Answer{activity, true};
            page->rightItemTapped();
            // Each report is awaited before the next tap, so the report order matches the activity
            // order.
            QTRY_COMPARE(f->service->requestsTo("api/content/addShare").size(), activities.indexOf(activity) + 1);
        }
        QStringList platforms;
        for (const RecordedRequest& report : f->service->requestsTo("api/content/addShare")) {
            platforms.append(report.parameter("platform"));
            // Every sheet report carries exactly these four keys.
            QCOMPARE(ShareFixture::ownKeys(report), (QStringList{"contentId", "platform", "platdormString", "token"}));
        }
        QCOMPARE(platforms, (QStringList{"0", "4", "4"}));
        // The page's type ends as the last listed code, 4.
        QCOMPARE(page->type(), 4);
        // The sheet shares the article's own address, never shareUrl; no pre-report.
        QCOMPARE(f->sheet->presented.first().last().toUrl(), QUrl(f->at("h5/article.html")));
        QVERIFY(f->service->requestsTo("api/app/beforeAddShare").isEmpty());
        // One success report is expected for each of the three activities.
        QTRY_COMPARE(f->successReports().size(), 3);
    }

    void coverIsFetchedWhenMissing()
    {
        // With no cover given, the page loads the cover url once.
        ItemDetailViewController* fetched = open();
        QTRY_VERIFY(!fetched->image().isNull());
        QCOMPARE(f->service->requestsTo("img/p.png").size(), 1);

        QImage given(3, 3, QImage::Format_RGB32);
        given.fill(Qt::green);
        // With a cover given, the page keeps it as is. The request count stays at 1, so nothing
        // new is fetched.
        ItemDetailViewController* kept = open({}, given);
        QCOMPARE(kept->image(), given);
        QCOMPARE(f->service->requestsTo("img/p.png").size(), 1);
    }

    void linksOpenAPageOfTheirOwn()
    {
        ItemDetailViewController* page = open();
        QSignalSpy reloads(page, &BaseWebController::reloadRequested);
        // A link click returns false, meaning it does not load in place. Instead it pushes a new
        // BaseWebController.
        QVERIFY(!WebPageFixture::click(page, QStringLiteral("https://news.example.org/a")));
        auto* opened = qobject_cast<BaseWebController*>(WebPageFixture::top(f->stack.get()));
        QVERIFY(opened && opened != page);
        QCOMPARE(opened->title(), QStringLiteral("推荐文章"));
        QCOMPARE(opened->url(), QStringLiteral("https://news.example.org/a"));
        QVERIFY(opened->hidesBottomBarWhenPushed());
        // Following the link also asks the article page to reload once.
        QCOMPARE(reloads.count(), 1);
        // The same address reached by a script loads in place.
        QVERIFY(WebPageFixture::click(page, QStringLiteral("https://news.example.org/b"),
                                      BaseWebController::OtherNavigation));
    }
};

// Creates the application and runs every slot of TestItemDetail.
QTEST_MAIN(TestItemDetail)
#include "tst_itemdetail.moc"

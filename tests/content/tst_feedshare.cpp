// The share road of a feed row: what a row shows, what a tap and the quick-share button do for
// each share type, the panel's platform path and the system share sheet.
#include "Recorded.h"
#include "ShareFixture.h"

#include "share/ArticleShare.h"
#include "content/CoverImages.h"
#include "content/ItemCell.h"
#include "share/ShareSheet.h"
#include "content/SquareCell.h"
#include "platform/Analytics.h"
#include "platform/SystemShareSheet.h"

namespace {
// Extra keys replace the base ones, since QJsonObject::insert overwrites; e.g. {"showPrice", 0}
// turns the price off while id 31 and the shareType stay.
QJsonObject articleJson(int shareType, const QJsonObject& extra = {})
{
    QJsonObject o{{"id", 31}, {"title", "标题"}, {"description", "描述"}, {"url", "http://news.example.com/31"},
                  {"cover", "https://img.example.com/31.png"}, {"income", "0.35"}, {"readCount", "88"},
                  {"quickShare", 1}, {"showPrice", 1}, {"shareType", shareType}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A page without a screen around it.
struct PageHost : SquareCellDelegate
{
    // The page gets no request parameters from this host.
    RequestParameters squareCellParameters(SquareCell*, const Menu&, int) override { return {}; }
    // Returning false places no page.
    bool squareCellPlacePage(SquareCell*, const HomeList&) override { return false; }
    // The row layout is measured against a 375-wide screen.
    double squareCellScreenWidth() const override { return 375; }
    // Each opened article's id is recorded, with whether a non-null cover came along.
    void squareCellOpenArticle(SquareCell*, const Home& home, const QImage& image) override
    {
        opened.append(home.id);
        openedWithCover = !image.isNull();
    }
    QStringList opened;
    bool openedWithCover = false;
};

// The first ShareSheet among the overlay's popups, or nullptr when no panel is shown.
ShareSheet* shownSheet()
{
    for (QObject* popup : Overlays::shared()->popups()) {
        if (auto* sheet = qobject_cast<ShareSheet*>(popup))
            return sheet;
    }
    return nullptr;
}

// The eventId of each analytics call of kind "event", in the order recorded; other calls are
// skipped.
QStringList events()
{
    QStringList ids;
    for (const Analytics::Call& call : Recorded::analytics()) {
        if (call.what == QStringLiteral("event"))
            ids.append(call.values.value(QStringLiteral("eventId")).toString());
    }
    return ids;
}
} // namespace

class FeedShareTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    // A new fake is installed for every case, so what one case presents never reaches the next.
    std::shared_ptr<FakeSystemShareSheet> systemSheet;
    // tapsAndQuickShareByShareType assigns a new host per row, which clears opened and
    // openedWithCover.
    PageHost host;
    // Owned here; each pageWith destroys the previous page, and cleanup destroys it before the
    // fixture.
    std::unique_ptr<SquareCell> page;

    // Builds a page bound to the host with one row made from the article; only row 0 exists.
    SquareCell* pageWith(const QJsonObject& article)
    {
        page = std::make_unique<SquareCell>(&host);
        page->list()->setRows({makeRecord<Home>(article)});
        return page.get();
    }
    void configure(const QJsonObject& extra = {})
    {
        // The QQ and Weibo domains become the hosts of those platforms' share URLs, and "wxconfig"
        // is the WeChat app id used when an article has none of its own.
        QJsonObject start{{"qqDomain", "qq.example.net"}, {"weiboDomain", "wb.example.net"},
                          {"open", QJsonObject{{"weixin", QJsonObject{{"appId", "wxconfig"}}}}}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            start.insert(it.key(), it.value());
        installConfig(start);
    }
    // The first matching check wins, so a login failure is reported even if a panel, sheet or
    // article is also present; e.g. a panel of five items gives "panel:5".
    QString outcome() const
    {
        // Only the last delivered message counts, and only if its first value is "login_failed".
        if (f->delivered && !f->delivered->isEmpty()
            && f->delivered->last().at(0).toString() == QStringLiteral("login_failed"))
            return QStringLiteral("login");
        if (ShareSheet* sheet = shownSheet())
            return QStringLiteral("panel:%1").arg(sheet->items().size());
        if (!systemSheet->presented.isEmpty())
            return QStringLiteral("sheet");
        if (!host.opened.isEmpty())
            return QStringLiteral("article:%1").arg(host.opened.join(QLatin1Char(',')));
        return QStringLiteral("none");
    }

    // The credited reports carrying this income. A report an earlier case left in flight may
    // still land in a later case (reports belong to the app, not to a screen), so a case counts
    // only the reports of its own answer.
    int successReportsWithIncome(const char* income) const
    {
        // Each report adds 1 when its data.income equals the given string, else 0.
        int count = 0;
        for (const QJsonObject& reply : f->successReports())
            count += reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("income"))
                     == QLatin1String(income);
        return count;
    }

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
        // Analytics are cleared after the fixture starts, so events() lists only what the case
        // triggers.
        Recorded::clearAnalytics();
        systemSheet = std::make_shared<FakeSystemShareSheet>();
        // The fake starts with no answer; only systemSheetReportsAtOnce sets one.
        systemSheet->answer.reset();
        SystemShareSheet::install(systemSheet);
        // Logged in by default; the tap rows switch this per row.
        UserManger::manger()->setAutoLogin(true);
        configure();
    }
    void cleanup()
    {
        page.reset();
        systemSheet.reset();
        f.reset();
    }

    void rowValues_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("moneyVisible");
        QTest::addColumn<QColor>("moneyColor");
        QTest::addColumn<QString>("shareImage");
        QTest::addColumn<double>("readX");
        QTest::addColumn<bool>("shareVisible");
        // Red marks isHighPrice 1; blue is used for every other value while the price shows.
        const QColor red(223, 52, 53), blue(87, 168, 249);
        // Only isHighPrice 1 gets the red price and the high share image; 2 looks like a normal
        // row.
        QTest::newRow("price, high 1") << QJsonObject{{"isHighPrice", 1}} << true << red << "home_list_share_high" << 174.84 << true;
        QTest::newRow("price, high 2") << QJsonObject{{"isHighPrice", 2}} << true << blue << "home_list_share" << 174.84 << true;
        QTest::newRow("price, normal") << QJsonObject{} << true << blue << "home_list_share" << 174.84 << true;
        // Without a price the money is hidden, the colour is orange even for isHighPrice 1, and
        // the read label moves 60 left, from 174.84 to 114.84.
        QTest::newRow("no price") << QJsonObject{{"showPrice", 0}, {"isHighPrice", 1}} << false << QColor(255, 102, 0)
                                  << "home_list_share" << 114.84 << true;
        // Turning quick share off hides only the share button.
        QTest::newRow("no quick share") << QJsonObject{{"quickShare", 0}} << true << blue << "home_list_share" << 174.84 << false;
    }
    void rowValues()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, moneyVisible);
        QFETCH(QColor, moneyColor);
        QFETCH(QString, shareImage);
        QFETCH(double, readX);
        QFETCH(bool, shareVisible);
        ItemCell row;
        row.update(makeRecord<Home>(articleJson(0, extra)));
        QCOMPARE(row.title, QStringLiteral("标题"));
        QCOMPARE(row.read, QStringLiteral("阅读: 88"));
        QCOMPARE(row.moneyShown, moneyVisible);
        if (moneyVisible)
            QCOMPARE(row.money, QStringLiteral("￥0.35"));
        QCOMPARE(row.priceColor, moneyColor);
        QCOMPARE(row.share, shareImage);
        // The position is a computed double, so it is compared within 1e-9 rather than exactly.
        QVERIFY(qAbs(row.readLeft - readX) < 1e-9);
        QCOMPARE(row.shareShown, shareVisible);
        // Row height does not depend on the article.
        QCOMPARE(ItemCell::height(), 92.8);

        // A feed page shows the same values as its roles.
        SquareCell* cell = pageWith(articleJson(0, extra));
        // Roles are looked up by name, so the check follows the names the QML uses, not their
        // numbers.
        const QHash<int, QByteArray> roles = cell->list()->roleNames();
        const QModelIndex first = cell->list()->index(0);
        QCOMPARE(cell->list()->data(first, roles.key("moneyVisible")).toBool(), moneyVisible);
        QCOMPARE(cell->list()->data(first, roles.key("moneyColor")).value<QColor>(), moneyColor);
        QCOMPARE(cell->list()->data(first, roles.key("shareImage")).toString(), shareImage);
        QCOMPARE(cell->list()->data(first, roles.key("homeId")).toString(), QStringLiteral("31"));
        // The row's cover URL gets the thumbnail query for 200 by 160 appended.
        QCOMPARE(cell->list()->data(first, roles.key("cover")).toUrl(), QUrl("https://img.example.com/31.png?imageView2/2/w/200/h/160"));
    }

    // For each share type: what a row tap does and what the quick-share button does, logged in or
    // out; e.g. type 7 quick share does nothing logged in but asks for login logged out.
    void tapsAndQuickShareByShareType_data()
    {
        QTest::addColumn<int>("shareType");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("quickShare");
        QTest::newRow("0") << 0 << true << "article:31" << "panel:5";
        // Type 1 shows the panel from both the tap and the button.
        QTest::newRow("1") << 1 << true << "panel:5" << "panel:5";
        // Type 2 opens the system sheet from both.
        QTest::newRow("2") << 2 << true << "sheet" << "sheet";
        QTest::newRow("3") << 3 << true << "article:31" << "panel:5";
        QTest::newRow("4") << 4 << true << "article:31" << "sheet";
        QTest::newRow("7") << 7 << true << "article:31" << "none";
        QTest::newRow("0, logged out") << 0 << false << "article:31" << "login";
        QTest::newRow("1, logged out") << 1 << false << "login" << "login";
        // The sheet opened by a row tap asks no login; the row's share button does.
        QTest::newRow("2, logged out") << 2 << false << "sheet" << "login";
        QTest::newRow("4, logged out") << 4 << false << "article:31" << "login";
        QTest::newRow("7, logged out") << 7 << false << "article:31" << "login";
    }
    void tapsAndQuickShareByShareType()
    {
        QFETCH(int, shareType);
        QFETCH(bool, loggedIn);
        QFETCH(QString, tap);
        QFETCH(QString, quickShare);
        // The login state is set before the page is built, per row.
        UserManger::manger()->setAutoLogin(loggedIn);
        host = PageHost();
        SquareCell* cell = pageWith(articleJson(shareType));

        // A login failure arrives later, so only that outcome is polled; the others must be there
        // at once.
        cell->didSelectRowAtIndexPath(0);
        if (tap == QStringLiteral("login"))
            QTRY_COMPARE(outcome(), tap);
        QCOMPARE(outcome(), tap);
        flushQueuedDeliveries(); // no "login_failed" follows
        QCOMPARE(outcome(), tap);
        // The tapped row's article and cover stay on the cell for a later share.
        QCOMPARE(cell->home().id, QStringLiteral("31"));
        QVERIFY(!cell->image().isNull());

        // The article page gets the row's cover (loaded or the placeholder).
        QCOMPARE(host.openedWithCover, !host.opened.isEmpty());
        // Panel, sheet, delivered messages and opened articles are all cleared so the quick-share
        // outcome is not mixed with the tap's.
        Overlays::resetForTests();
        systemSheet->presented.clear();
        f->delivered->clear();
        host.opened.clear();
        cell->shareRow(0);
        // As with the tap, only a login failure is waited for.
        if (quickShare == QStringLiteral("login"))
            QTRY_COMPARE(outcome(), quickShare);
        QCOMPARE(outcome(), quickShare);
        // Rows past the end do nothing.
        cell->didSelectRowAtIndexPath(1);
        cell->shareRow(-1);
    }

    // With a shareConfig the panel shows only entries with show 1, in their given order: platforms
    // 3 and 1, with 4 left out; the tap records one "share_out" event.
    void panelPlatforms()
    {
        const QJsonArray platforms{QJsonObject{{"platform", 3}, {"title", "微信"}, {"show", 1}},
                                   QJsonObject{{"platform", 4}, {"title", "朋友圈"}, {"show", 0}},
                                   QJsonObject{{"platform", 1}, {"title", "QQ"}, {"show", 1}}};
        pageWith(articleJson(1, {{"shareConfig", platforms}}))->didSelectRowAtIndexPath(0);
        QList<int> tags;
        for (const ShareItemView& item : shownSheet()->items())
            tags.append(item.tag);
        QCOMPARE(tags, (QList<int>{3, 1}));
        QCOMPARE(events(), QStringList{"share_out"});

        // All hidden: the fixed five.
        Overlays::resetForTests();
        // The same three platforms, each with show set to 0.
        QJsonArray hidden;
        for (const QJsonValue& p : platforms) {
            QJsonObject o = p.toObject();
            o.insert("show", 0);
            hidden.append(o);
        }
        pageWith(articleJson(1, {{"shareConfig", hidden}}))->didSelectRowAtIndexPath(0);
        // When none is shown, the panel falls back to sheet type 0 with the fixed five items.
        QCOMPARE(shownSheet()->sheetType(), 0);
        QCOMPARE(shownSheet()->items().size(), 5);
    }

    // The article's own WeChat app id wins over the configured one, shareUrl wins over url, and
    // the placeholder cover is scaled to 200 by 146.
    void shareObjectOfAnArticle()
    {
        const Home article = makeRecord<Home>(articleJson(1, {{"shareUrl", "http://share.example.com/31"},
                                                               {"isHighPrice", 2},
                                                               {"weixin", QJsonObject{{"appId", "wxown"}}}}));
        const ShareObject object = ArticleShare::shareObject(article, CoverImages::placeholder());
        QCOMPARE(object.share_id, QStringLiteral("31"));
        QCOMPARE(object.url, QStringLiteral("http://share.example.com/31"));
        QCOMPARE(object.cover, article.cover);
        QCOMPARE(object.descri, QStringLiteral("描述"));
        QCOMPARE(object.income, 0.35f);
        QVERIFY(object.report);
        QCOMPARE(object.isHighPrice, 2);
        QCOMPARE(object.wxAppId, QStringLiteral("wxown"));
        QCOMPARE(object.purpose, int(SharePurposeArticle));
        QCOMPARE(object.image.size(), QSize(200, 146));
        // Without a share URL the article's own.
        QCOMPARE(ArticleShare::shareObject(makeRecord<Home>(articleJson(1)), QImage()).url,
                 QStringLiteral("http://news.example.com/31"));
    }

    // code is the platform code; extra is merged into the article; appId is the id the pre-report
    // must carry; event is the analytics id; url is the link given to the share manager.
    void choosingAPlatform_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("appId"); // "" none sent
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("url");
        // QQ and QZone get the QQ domain, Weibo the Weibo domain; the id 31 stays at the end of
        // the path.
        QTest::newRow("QQ, own app id") << 1 << QJsonObject{{"weixin", QJsonObject{{"appId", "wxown"}}}} << "wxown"
                                        << "test_share_qq" << "http://qq.example.net/31";
        QTest::newRow("QZone") << 5 << QJsonObject{} << "wxconfig" << "test_share_qzone" << "http://qq.example.net/31";
        QTest::newRow("Weibo") << 2 << QJsonObject{} << "wxconfig" << "test_share_weibo" << "http://wb.example.net/31";
        // An empty own app id falls back to "wxconfig"; WeChat keeps the article's url.
        QTest::newRow("WeChat") << 3 << QJsonObject{{"weixin", QJsonObject{{"appId", ""}}}} << "wxconfig"
                                << "test_share_wechat" << "http://news.example.com/31";
        // Type "20" gets no QQ link, so the article's url stays.
        QTest::newRow("QQ, no variant for type 20") << 1 << QJsonObject{{"type", "20"}} << "wxconfig"
                                                    << "test_share_qq" << "http://news.example.com/31";
    }
    void choosingAPlatform()
    {
        QFETCH(int, code);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, appId);
        QFETCH(QString, event);
        QFETCH(QString, url);
        const Home article = makeRecord<Home>(articleJson(1, extra));
        // One choice records the event, hands the share manager the platform and the object, and
        // sends the pre-report.
        ArticleShare::choosePlatform(article, ArticleShare::shareObject(article, QImage()), code);
        QCOMPARE(events(), QStringList{event});
        QCOMPARE(ShareManger::manger()->type(), code);
        QCOMPARE(ShareManger::manger()->object()->url, url);
        QTRY_COMPARE(f->service->requestsTo("api/app/beforeAddShare").size(), 1);
        const RecordedRequest pre = f->service->requestsTo("api/app/beforeAddShare").first();
        // The pre-report carries exactly these five keys; type is "1" in every row, including the
        // row with type "20".
        QCOMPARE(ShareFixture::ownKeys(pre), (QStringList{"contentId", "appId", "platform", "type", "token"}));
        QCOMPARE(pre.parameter("contentId"), QStringLiteral("31"));
        QCOMPARE(pre.parameter("appId"), appId);
        QCOMPARE(pre.parameter("platform"), QString::number(code));
        QCOMPARE(pre.parameter("type"), QStringLiteral("1"));
        QCOMPARE(pre.parameter("token"), QString::fromLatin1(ShareFixture::Token));
    }

    // With no configured app id and none on the article, the pre-report leaves appId out rather
    // than sending it empty.
    void preReportWithoutAnyAppId()
    {
        installConfig(QJsonObject{});
        ArticleShare::reportAppId(makeRecord<Home>(articleJson(1)), 3);
        QTRY_COMPARE(f->service->requestsTo("api/app/beforeAddShare").size(), 1);
        QVERIFY(!f->service->requestsTo("api/app/beforeAddShare").first().hasParameter("appId"));
    }

    // A moments share (code 4) of an isHighPrice 2 article is refused once the limit is reached;
    // isHighPrice 1 is not limited.
    void momentsLimitOfHighPriceArticles_data()
    {
        QTest::addColumn<int>("isHighPrice");
        QTest::addColumn<bool>("shared");
        QTest::newRow("high price 2, limit reached") << 2 << false;
        QTest::newRow("high price 1 is not limited") << 1 << true;
    }
    void momentsLimitOfHighPriceArticles()
    {
        QFETCH(int, isHighPrice);
        QFETCH(bool, shared);
        // At most one share per interval of 10; the record() call below uses up that one.
        configure({{"shareLimit", QJsonObject{{"times", 1}, {"interval", 10}}}});
        ShareManger::manger()->record();
        const Home article = makeRecord<Home>(articleJson(1, {{"isHighPrice", isHighPrice}}));
        ArticleShare::choosePlatform(article, ArticleShare::shareObject(article, QImage()), 4);
        // A refused share hands no object to the share manager and shows the rate HUD.
        QCOMPARE(ShareManger::manger()->object().has_value(), shared);
        QCOMPARE(Recorded::lastHudEvent() == QStringLiteral("error:分享频率过高，稍后再试！"), !shared);
        // The event is recorded even when the share is refused.
        QCOMPARE(events(), QStringList{"test_share_moment"});
        // The pre-report went out either way.
        QTRY_COMPARE(f->service->requestsTo("api/app/beforeAddShare").size(), 1);
    }

    void panelChoiceGoesToTheShareManager()
    {
        // The success reply carries income 0.21, which successReportsWithIncome counts.
        f->service->setAnswer("api/content/addShare",
                              ScriptedAnswer::json(QJsonObject{{"code", 0}, {"data", QJsonObject{{"income", "0.21"}}}}));
        pageWith(articleJson(1))->didSelectRowAtIndexPath(0);
        ShareSheet* sheet = shownSheet();
        QVERIFY(sheet);
        sheet->chooseItem(103); // WeChat in the fixed layout
        // Tag 103 maps to platform 3, which sends one WeChat message with the article's url and
        // then the addShare report.
        QCOMPARE(ShareManger::manger()->type(), 3);
        QCOMPARE(f->sdks.wechat->messages.size(), 1);
        QCOMPARE(f->sdks.wechat->messages.first().webpageUrl, QStringLiteral("http://news.example.com/31"));
        QTRY_COMPARE(f->service->requestsTo("api/content/addShare").size(), 1);
        // Only reports carrying this case's income are counted, so one from an earlier case does
        // not match.
        QTRY_COMPARE(successReportsWithIncome("0.21"), 1);
    }

    // Sharing through the system sheet reports at once: no pre-report and no "share_out" event,
    // only addShare with platform 1 and the activity the sheet returned.
    void systemSheetReportsAtOnce()
    {
        f->service->setAnswer("api/content/addShare",
                              ScriptedAnswer::json(QJsonObject{{"code", 0}, {"data", QJsonObject{{"income", "0.35"}}}}));
        // The fake answers with the copy-to-pasteboard activity marked completed.
        systemSheet->answer = FakeSystemShareSheet::Answer{SystemShareSheet::CopyToPasteboard, true};
        pageWith(articleJson(2, {{"shareUrl", "http://share.example.com/31"}}))->didSelectRowAtIndexPath(0);
        QCOMPARE(systemSheet->presented.size(), 1);
        const QVariantList items = systemSheet->presented.first();
        QCOMPARE(items.first().toString(), QStringLiteral("标题"));
        // The sheet gets the title first and the article's url last, even though a shareUrl is
        // set.
        QCOMPARE(items.last().toUrl(), QUrl("http://news.example.com/31")); // url, not shareUrl
        QTRY_COMPARE(f->service->requestsTo("api/content/addShare").size(), 1);
        const RecordedRequest report = f->service->requestsTo("api/content/addShare").first();
        // The report carries exactly these four keys.
        QCOMPARE(ShareFixture::ownKeys(report), (QStringList{"contentId", "platform", "platdormString", "token"}));
        QCOMPARE(report.parameter("platform"), QStringLiteral("1"));
        QCOMPARE(report.parameter("platdormString"), SystemShareSheet::CopyToPasteboard);
        QTRY_COMPARE(successReportsWithIncome("0.35"), 1);
        QVERIFY(f->service->requestsTo("api/app/beforeAddShare").isEmpty());
        QVERIFY(!events().contains(QStringLiteral("share_out")));
    }

    // Only covers a list may show are looked up; anything else is the placeholder.
    void coverOfARow()
    {
        // An ftp address, an empty string and an http address not in the cache all give the
        // placeholder.
        QCOMPARE(SquareCell::coverImage(QStringLiteral("ftp://img.example.com/1.png")), CoverImages::placeholder());
        QCOMPARE(SquareCell::coverImage(QString()), CoverImages::placeholder());
        QCOMPARE(SquareCell::coverImage(QStringLiteral("http://img.example.com/not-cached.png")),
                 CoverImages::placeholder());
    }
};

QTEST_MAIN(FeedShareTest)
#include "tst_feedshare.moc"

// The page commands as they run on the task and article pages: what each does, the share road
// of a web page down to its report, and the refusals.

#include "Recorded.h"
#include "WebPageFixture.h"

#include "content/ItemDetailViewController.h"
#include "member/YarroSiginAlertView.h"
#include "profile/SettingViewController.h"
#include "task/TaskDetailViewController.h"

#include <algorithm>

namespace {
// Drives a TaskDetailViewController or an ItemDetailViewController through WebPageFixture by
// firing command URLs at it as link clicks. Each test then reads the fakes the fixture holds:
// pasteboard, SDK stubs, system share sheet, album, scripted service, HUD record and overlays.
// init builds a fresh fixture for every row and cleanup drops it, so nothing recorded carries over
// between rows. The page helpers set the config, push the page, report it loaded and clear the HUD
// record, so later HUD checks see only what the command itself showed. kCredited is the JSON
// success answer with an income, scripted for both the mission-share and the invite-share
// endpoints.
const QString kCredited = QStringLiteral(R"({"code":0,"message":"分享成功","data":{"income":"0.50"}})");

// Shorthand for the recorded HUD events in the order shown, as strings such as "spinner",
// "dismiss", "error:<text>" or "success:<text>".
QStringList hudEvents()
{
    return Recorded::hud();
}

// The pop-up of that kind shown over the window, if any.
template <typename Card>
Card* popup()
{
    // Walks the overlay's pop-ups in their own order and returns the first one that qobject_cast
    // accepts, so asking for a base type also matches any subclass of it.
    for (QObject* shown : Overlays::shared()->popups()) {
        if (auto* card = qobject_cast<Card*>(shown))
            return card;
    }
    // Null when no pop-up of that type is up; callers use the result both as a presence test and
    // to reach the card itself.
    return nullptr;
}
} // namespace

// Qt Test case: each private slot is a test, and each _data slot supplies the rows for the slot of
// the same name; f holds the fixture for the running row only.
class TestWebCommands : public QObject
{
    Q_OBJECT
    std::unique_ptr<WebPageFixture> f;

    // The task page on its mission page, on a shown stack.
    TaskDetailViewController* taskPage()
    {
        // The task page takes its address from the config's missionUrl, so the config must be set
        // before the page is built; here it points at the fixture's own h5/task.html.
        ConfigManger::manger()->setConfig(
            makeRecord<AppConfig>(QJsonObject{{"missionUrl", f->at("h5/task.html")}}));
        auto* page = f->show(new TaskDetailViewController);
        // Tells the page its main frame now sits on its own URL; foreignPagesSendNothing shows
        // that commands run only while this address shares the command's origin.
        page->pageStateChanged(QUrl(page->url()), false);
        Recorded::resetHud(); // the push's own dismissals
        return page;
    }
    ItemDetailViewController* articlePage(const QJsonObject& extra = {})
    {
        // Base record for the article: id 12, the article page's address and a title.
        QJsonObject record{{"id", 12}, {"url", f->at("h5/article.html")}, {"title", "文章"}};
        // QJsonObject::insert replaces an existing key, so an extra object can override id or url
        // as well as add fields.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            record.insert(it.key(), it.value());
        auto* page = f->show(new ItemDetailViewController(makeRecord<Home>(record)));
        page->pageStateChanged(QUrl(page->url()), false);
        // Clears the HUD events left by the push, as the task page helper does.
        Recorded::resetHud();
        return page;
    }
    // Runs a command path from the page's own origin; true when it would have loaded.
    bool command(BaseWebController* page, const QString& path)
    {
        // click reports whether the page would have let the navigation load; every command here is
        // expected to be swallowed, hence QVERIFY(!command(...)) throughout.
        return WebPageFixture::click(page, f->at(path));
    }
    // Builds a ShareUrl command with title T, description D, target page h5/m.html, platforms
    // 1,3,9 and picture img/p.png, all on the fixture's origin. The default extra adds id=7, which
    // webPageShare expects back as missionId; any other extra leaves the id out.
    QString sharePath(const QString& extra = QStringLiteral("&id=7")) const
    {
        return QStringLiteral("h5/task?target=ShareUrl%1&title=T&description=D&url=%2&platform=1,3,9&pic=%3")
            .arg(extra, f->at("h5/m.html"), f->at("img/p.png"));
    }

private slots:
    void init()
    {
        // A fresh fixture per row; startPages must succeed before any page can be shown.
        f = std::make_unique<WebPageFixture>();
        QVERIFY(f->startPages());
    }
    // Dropping the fixture ends its pages and fakes before the next row starts.
    void cleanup() { f.reset(); }

    void copyAndAlert()
    {
        TaskDetailViewController* page = taskPage();
        // The value is percent-encoded UTF-8 and reaches the pasteboard decoded.
        QVERIFY(!command(page, "h5/task?target=Pasteboard&value=%E9%9B%85%E6%B4%9B_1"));
        QCOMPARE(f->pasteboard->string(), QStringLiteral("雅洛_1"));
        QVERIFY(!command(page, "h5/task?target=Alert&value=%E4%BB%BB%E5%8A%A1"));
        QCOMPARE(Overlays::shared()->alertMessage(), QStringLiteral("任务"));
        // Without a value nothing happens, and the URL still does not load.
        QVERIFY(!command(page, "h5/task?target=Pasteboard"));
        // The pasteboard keeps the earlier string, so a missing value neither clears it nor
        // overwrites it.
        QCOMPARE(f->pasteboard->string(), QStringLiteral("雅洛_1"));
    }

    // Each row gives one install state for all three SDKs, the Open value, the SDKs expected to
    // open (comma-joined, empty for none) and the alert text expected (empty for none).
    void openApps_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("alert");
        QTest::newRow("3 WeChat") << "3" << true << "wechat" << "";
        QTest::newRow("4 WeChat, not Weibo") << "4" << true << "wechat" << "";
        QTest::newRow("2 Weibo") << "2" << true << "weibo" << "";
        QTest::newRow("1 QQ") << "1" << true << "qq" << "";
        QTest::newRow("5 QQ") << "5" << true << "qq" << "";
        // Only the leading digits of the value count: "4x" acts as 4.
        QTest::newRow("leading integer") << "4x" << true << "wechat" << "";
        // A value mapped to no app opens nothing and shows no alert.
        QTest::newRow("9 nothing") << "9" << true << "" << "";
        // With the apps absent, a known value shows that app's not-installed alert instead of
        // opening anything.
        QTest::newRow("WeChat missing") << "3" << false << "" << "您未安装微信";
        QTest::newRow("Weibo missing") << "2" << false << "" << "您未安装微博";
        QTest::newRow("QQ missing") << "5" << false << "" << "您未安装QQ";
    }
    void openApps()
    {
        QFETCH(QString, value);
        QFETCH(bool, installed);
        QFETCH(QString, opened);
        QFETCH(QString, alert);
        // Chained assignment gives all three SDK fakes the same install state.
        f->sdks.wechat->installed = f->sdks.qq->installed = f->sdks.weibo->installed = installed;
        QVERIFY(!command(taskPage(), "h5/task?target=Open&value=" + value));
        QStringList got;
        // The opened list is built from openCount in a fixed order and joined with commas, so an
        // extra open would show up, for example, as "wechat,qq".
        if (f->sdks.wechat->openCount) got << "wechat";
        if (f->sdks.weibo->openCount) got << "weibo";
        if (f->sdks.qq->openCount) got << "qq";
        QCOMPARE(got.join(u','), opened);
        // The alert text counts only while the alert is visible; a hidden alert compares as an
        // empty string.
        QCOMPARE(Overlays::shared()->alertVisible() ? Overlays::shared()->alertMessage() : QString(), alert);
    }

    // A page's share: the picture first, then the panel; a chosen platform reports a mission
    // share with the page's id. The task page sends WeChat choices through the system sheet.
    void webPageShare_data()
    {
        QTest::addColumn<bool>("onTaskPage");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("report"); // platform, platformString (or "-")
        // On the task page choice 1 goes through the SDK, so the sheet's activity is unused and
        // platformString is absent.
        QTest::newRow("task page, QQ via the SDK") << true << 1 << "" << QStringList{"1", "-"};
        QTest::newRow("task page, Moments via the sheet")
            << true << 4 << "com.tencent.xin.sharetimeline" << QStringList{"4", "com.tencent.xin.sharetimeline"};
        // An activity the page does not map is still passed on raw as platformString, and platform
        // falls back to 1.
        QTest::newRow("task page, unlisted activity reports 1")
            << true << 4 << "com.apple.UIKit.activity.Mail" << QStringList{"1", "com.apple.UIKit.activity.Mail"};
        // On the article page the same choice 4 goes through the SDK, so the sheet is never
        // presented.
        QTest::newRow("article page, Moments via the SDK") << false << 4 << "" << QStringList{"4", "-"};
    }
    void webPageShare()
    {
        QFETCH(bool, onTaskPage);
        QFETCH(int, choice);
        QFETCH(QString, activity);
        QFETCH(QStringList, report);
        // Scripts the mission-share report to succeed with kCredited.
        f->service->setAnswer("api/mission/addMissionShare", ScriptedAnswer::raw(kCredited.toUtf8(), "application/json"));
        // The sheet fake answers with this activity and true, even in rows where it is never
        // presented.
        f->sheet->answer = FakeSystemShareSheet::Answer{activity, true};
        // The static_cast gives both arms of the conditional the same base pointer type.
        BaseWebController* page = onTaskPage ? static_cast<BaseWebController*>(taskPage()) : articlePage();

        QVERIFY(!command(page, sharePath()));
        // QTRY_VERIFY polls, since the panel shows only after the asynchronous picture fetch.
        QTRY_VERIFY(WebPageFixture::shownSheet());
        ShareSheet* sheet = WebPageFixture::shownSheet();
        // Three slots for platforms 1,3,9; the last one has an empty title.
        QCOMPARE(WebPageFixture::slotTitles(sheet), (QStringList{"QQ", "朋友圈", ""}));
        sheet->chooseItem(choice);

        // Polls until exactly one report has arrived.
        QTRY_COMPARE(f->service->requestsTo("api/mission/addMissionShare").size(), 1);
        const RecordedRequest sent = f->service->requestsTo("api/mission/addMissionShare").first();
        QCOMPARE(sent.parameter("platform"), report.at(0));
        QCOMPARE(sent.parameter("missionId"), QStringLiteral("7"));
        QCOMPARE(sent.parameter("token"), QString::fromLatin1(ShareFixture::Token));
        // Rows use "-" for a missing platformString, so one comparison covers both its absence and
        // its value.
        QCOMPARE(sent.hasParameter("platformString") ? sent.parameter("platformString") : QStringLiteral("-"),
                 report.at(1));
        // The share never goes through the pre-share endpoint.
        QVERIFY(f->service->requestsTo("api/app/beforeAddShare").isEmpty());
        if (!activity.isEmpty()) {
            // The sheet got the page's title, its picture and its address.
            QCOMPARE(f->sheet->presented.size(), 1);
            QCOMPARE(f->sheet->presented.first().first().toString(), QStringLiteral("T"));
            QCOMPARE(f->sheet->presented.first().last().toUrl(), QUrl(f->at("h5/m.html")));
            // Only task-page rows script an activity, so this downcast holds here; the page kept
            // the command's id 7 as its share id.
            QCOMPARE(static_cast<TaskDetailViewController*>(page)->object().share_id, QStringLiteral("7"));
        } else {
            QVERIFY(f->sheet->presented.isEmpty());
        }
    }

    void webPageShareRefusals_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("downloads");
        // Without an id the command is refused before any download is tried.
        QTest::newRow("no id") << "noid" << "分享内容有误" << 0;
        // img/none.png is scripted to answer 404, so one download is tried and fails.
        QTest::newRow("picture missing") << "404" << "图片加载失败" << 1;
        // A file: picture address is refused without being fetched.
        QTest::newRow("picture not on the web") << "file" << "图片加载失败" << 0;
    }
    void webPageShareRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QFETCH(int, downloads);
        f->service->setAnswer("img/none.png", ScriptedAnswer::httpError(404));
        QString url = sharePath();
        // Each row edits the default share path: a different extra replaces the id, or the picture
        // address is swapped.
        if (path == u"noid")
            url = sharePath(QStringLiteral("&name=x"));
        else if (path == u"404")
            url.replace(QStringLiteral("img/p.png"), QStringLiteral("img/none.png"));
        else
            url.replace(f->at("img/p.png"), QStringLiteral("file:///etc/hosts"));
        QVERIFY(!command(taskPage(), url));
        // The refusal is the last HUD event; polled because the download path answers
        // asynchronously.
        QTRY_COMPARE(Recorded::lastHudEvent(), "error:" + error);
        // Downloads are counted across both picture paths, giving 0 or 1 per row.
        QCOMPARE(f->service->requestsTo("img/p.png").size() + f->service->requestsTo("img/none.png").size(),
                 downloads);
        // No share panel follows any refusal.
        QVERIFY(!WebPageFixture::shownSheet());
    }

    void tryOpen_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("loaded");
        // b and c are the pages to load when the app is there and when it is not; loaded names
        // which one is expected.
        QTest::newRow("WeChat there") << "TryOpen" << "weixin://" << true << "ok";
        QTest::newRow("WeChat missing") << "TryOpen" << "weixin://" << false << "no";
        QTest::newRow("QQ scheme") << "TryOpen" << "mqq://im" << true << "ok";
        // Only some schemes are probed; others take the c page even when installed is true.
        QTest::newRow("other schemes are not probed") << "TryOpen" << "tel:10086" << true << "no";
        QTest::newRow("no app value") << "TryOpen" << "" << true << "no";
        // CheckRuning loads b whatever the install state.
        QTest::newRow("check running loads b") << "CheckRuning" << "weixin://" << false << "ok";
    }
    void tryOpen()
    {
        QFETCH(QString, target);
        QFETCH(QString, app);
        QFETCH(bool, installed);
        QFETCH(QString, loaded);
        // Only the WeChat and QQ fakes are set here.
        f->sdks.wechat->installed = f->sdks.qq->installed = installed;
        TaskDetailViewController* page = taskPage();
        QSignalSpy loads(page, &BaseWebController::loadRequested);
        // An empty app value sends a bare "&a" key with no value.
        const QString appPart = app.isEmpty() ? QStringLiteral("&a") : "&a=" + app;
        QVERIFY(!command(page, QStringLiteral("h5/task?target=%1%2&b=%3&c=%4")
                                   .arg(target, appPart, f->at("h5/ok.html"), f->at("h5/no.html"))));
        // Exactly one load request is made, and requestUrl holds its address: "ok" or "no" picks
        // h5/ok.html or h5/no.html.
        QCOMPARE(loads.count(), 1);
        QCOMPARE(page->requestUrl(), QUrl(f->at("h5/" + loaded + ".html")));
        QCOMPARE(QUrl(page->url()).path(), QStringLiteral("/h5/task.html")); // the opened page stays
    }

    void tryOpenLoadsOnlyWebPages()
    {
        TaskDetailViewController* page = taskPage();
        QSignalSpy loads(page, &BaseWebController::loadRequested);
        // A javascript: or file: b address is not loaded, although CheckRuning otherwise loads b.
        QVERIFY(!command(page, "h5/task?target=CheckRuning&a=x&b=javascript:alert(1)&c=y"));
        QVERIFY(!command(page, "h5/task?target=CheckRuning&a=x&b=file:///etc/passwd&c=y"));
        QCOMPARE(loads.count(), 0);
    }

    void saveImage()
    {
        // hold keeps the album from answering until answerHeld, so the HUD state between the save
        // and its answer can be checked.
        f->album->hold = true;
        TaskDetailViewController* page = taskPage();
        QVERIFY(!command(page, "h5/task?target=downloadImage&value=" + f->at("img/p.png")));
        // The spinner shows as soon as the command runs, before the download finishes.
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("spinner"));
        QTRY_COMPARE(f->album->saved.size(), 1);
        // The album receives the decoded image: the fixture's img/p.png decodes to 6 by 4 pixels.
        QCOMPARE(f->album->saved.first().size(), QSize(6, 4));
        // "保存成功" waits for the album's answer.
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("dismiss"));
        f->album->answerHeld();
        // The full sequence: spinner, dismiss after the download, and success only after the held
        // answer.
        QCOMPARE(hudEvents(), (QStringList{"spinner", "dismiss", "success:保存成功"}));
    }

    void saveImageFailures_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("albumError");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("shown");
        // Authorization goes into an int column and is cast back in the test.
        const int authorized = int(ImagePicker::Authorization::Authorized);
        QTest::newRow("download fails") << "img/none.png" << "" << authorized << "error:保存图片失败";
        // A file: address fails like a failed download.
        QTest::newRow("not a web address") << "file:///x.png" << "" << authorized << "error:保存图片失败";
        // albumError makes the album fake fail with that text.
        QTest::newRow("album fails") << "img/p.png" << "disk full" << authorized << "error:保存失败";
        // Denied or restricted access shows an alert titled 获取权限 instead of a HUD error.
        QTest::newRow("album denied") << "img/p.png" << "denied" << int(ImagePicker::Authorization::Denied)
                                      << "alert:获取权限";
        QTest::newRow("album restricted") << "img/p.png" << "denied"
                                          << int(ImagePicker::Authorization::Restricted) << "alert:获取权限";
    }
    void saveImageFailures()
    {
        QFETCH(QString, image);
        QFETCH(QString, albumError);
        QFETCH(int, access);
        QFETCH(QString, shown);
        f->service->setAnswer("img/none.png", ScriptedAnswer::httpError(404));
        f->album->error = albumError;
        f->picker->libraryAuthorization = ImagePicker::Authorization(access);
        // Rows starting with img/ are fixture paths made absolute; others are used as they stand.
        const QString url = image.startsWith(u"img/") ? f->at(image) : image;
        QVERIFY(!command(taskPage(), "h5/task?target=downloadImage&value=" + url));
        // For alert rows, mid(6) drops the six-character "alert:" prefix to get the expected
        // title; the alert must have one button and a message mentioning the album.
        if (shown.startsWith(u"alert:")) {
            QTRY_VERIFY(Overlays::shared()->alertVisible());
            QCOMPARE(Overlays::shared()->alertTitle(), shown.mid(6));
            QCOMPARE(Overlays::shared()->alertButtons(), QStringList{"知道了"});
            QVERIFY(Overlays::shared()->alertMessage().contains(QStringLiteral("相册")));
        } else {
            QTRY_COMPARE(Recorded::lastHudEvent(), shown);
        }
        // No row ever reaches the success message.
        QVERIFY(!hudEvents().contains(QStringLiteral("success:保存成功")));
    }

    void openArticle_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("pushed");
        QTest::addColumn<QString>("error");
        QTest::newRow("opens article 13")
            << R"({"code":0,"data":{"id":13,"title":"技巧","url":"http://127.0.0.1/a13"}})" << "13" << "";
        QTest::newRow("refused") << R"({"code":1,"message":"文章不存在"})" << "" << "文章不存在";
        // An empty answer makes the service reply HTTP 500, which shows the network-unstable
        // message.
        QTest::newRow("no answer") << "" << "" << "当前网络不稳定，请稍后重试！";
        // Code -126 neither pushes nor shows an error, but the spinner is still dismissed, which
        // the test waits on.
        QTest::newRow("login expired: no handler, the spinner still ends") << R"({"code":-126})" << "" << "";
    }
    void openArticle()
    {
        QFETCH(QString, answer);
        QFETCH(QString, pushed);
        QFETCH(QString, error);
        f->service->setAnswer("api/content/getContentDetail",
                              answer.isEmpty() ? ScriptedAnswer::httpError(500)
                                               : ScriptedAnswer::raw(answer.toUtf8(), "application/json"));
        TaskDetailViewController* page = taskPage();
        QVERIFY(!command(page, "h5/task?target=Jump&value=text_detail&contentId=13"));
        // Every row ends in a dismiss, so this is the sync point for all outcomes.
        QTRY_VERIFY(hudEvents().contains(QStringLiteral("dismiss")));
        const RecordedRequest sent = f->service->requestsTo("api/content/getContentDetail").first();
        // The detail request is a GET whose only own keys are token and contentId, with contentId
        // taken from the command.
        QCOMPARE(sent.method, QByteArray("GET"));
        QCOMPARE(ShareFixture::ownKeys(sent), (QStringList{"token", "contentId"}));
        QCOMPARE(sent.parameter("contentId"), QStringLiteral("13"));
        // A pushed article is on top of the stack; otherwise the task page stays on top and the
        // cast gives null.
        auto* article = qobject_cast<ItemDetailViewController*>(WebPageFixture::top(f->stack.get()));
        // pushed "13" is the id from the answer's data, not from the command.
        QCOMPARE(article ? article->home().id : QString(), pushed);
        if (article)
            QVERIFY(article->hidesBottomBarWhenPushed());
        // When no error is expected both sides are empty and the HUD is not read at all.
        QCOMPARE(error.isEmpty() ? QString() : Recorded::lastHudEvent(),
                 error.isEmpty() ? QString() : "error:" + error);
    }

    void jumps_data()
    {
        QTest::addColumn<bool>("onTaskPage");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("result");
        // The %s in the about address is filled in, here giving ver=2.1.3.
        QTest::newRow("contact us") << true << "me_connectus" << "https://m.example.com/about.html?ver=%s"
                                    << "web https://m.example.com/about.html?ver=2.1.3";
        // An about value as short as "x" is ignored, like a missing one.
        QTest::newRow("contact us, about too short") << false << "me_connectus" << "x" << "nothing";
        QTest::newRow("contact us, no about") << true << "me_connectus" << "" << "nothing";
        // The list target differs by page: the article page pops to the root, the task page
        // delivers a js_bridge notification carrying tab index 0.
        QTest::newRow("article: list pops to the root") << false << "text_list" << "" << "root";
        QTest::newRow("task: list selects the first tab") << true << "text_list" << "" << "tab 0";
        QTest::newRow("article: recruit does nothing") << false << "me_sonplan" << "" << "nothing";
        QTest::newRow("task: recruiting page") << true << "me_sonplan" << "" << "PupilViewController";
        QTest::newRow("school") << false << "me_school" << "" << "NGCViewController https://m.example.com/school.html";
        QTest::newRow("wake-up list") << true << "me_sonwakeup" << "" << "PupilRankViewController";
        QTest::newRow("income list") << false << "me_moneylist" << "" << "CashDetailViewController";
        // Settings rows check the title: only the article page's me_tem gets 设置; the others are
        // pushed with an empty title.
        QTest::newRow("article: earn settings, untitled") << false << "me_earnpk" << "" << "SettingViewController \"\"";
        QTest::newRow("task: earn settings, untitled") << true << "me_earnpk" << "" << "SettingViewController \"\"";
        QTest::newRow("article: settings") << false << "me_tem" << "" << "SettingViewController \"设置\"";
        QTest::newRow("task: settings, untitled") << true << "me_tem" << "" << "SettingViewController \"\"";
        QTest::newRow("unknown target") << true << "me_nothing" << "" << "nothing";
        // The target must match whole; extra query text after it yields nothing.
        QTest::newRow("exact match only") << true << "me_connectus&x=1" << "https://m.example.com/a.html?v=x"
                                          << "nothing";
    }
    void jumps()
    {
        QFETCH(bool, onTaskPage);
        QFETCH(QString, target);
        QFETCH(QString, about);
        QFETCH(QString, result);
        BaseWebController* page = onTaskPage ? static_cast<BaseWebController*>(taskPage()) : articlePage();
        // The config is installed after the page is built, so the jump reads h5Url when the
        // command runs; missionUrl is kept so the task page's address still matches.
        QJsonObject config{{"missionUrl", f->at("h5/task.html")}};
        QJsonObject h5{{"newMemberSchool", "https://m.example.com/school.html"}};
        if (!about.isEmpty())
            h5.insert("about", about);
        config.insert("h5Url", h5);
        installConfig(config);
        // The depth before the command tells a push (deeper) from a pop to the root (shallower) or
        // no change.
        const int depth = f->stack->depth();
        QVERIFY(!command(page, "h5/task?target=Jump&value=" + target));
        QCoreApplication::processEvents(); // queued notifications are delivered

        QString got = QStringLiteral("nothing");
        if (f->stack->depth() > depth) {
            BaseViewController* top = WebPageFixture::top(f->stack.get());
            const QString kind = QString::fromLatin1(top->metaObject()->className());
            auto* web = qobject_cast<BaseWebController*>(top);
            // got reads "web <url>" for a plain BaseWebController, "<class> <url>" for a web
            // subclass, and the class name alone otherwise.
            got = kind == u"BaseWebController" ? "web " + web->url() : web ? kind + " " + web->url() : kind;
            if (qobject_cast<SettingViewController*>(top)) {
                // The title must be non-null even when empty, so "" in the rows means an empty
                // string was set.
                QVERIFY(!top->title().isNull());
                got += " \"" + top->title() + "\"";
            }
            // Every pushed page hides the bottom bar.
            QVERIFY(top->hidesBottomBarWhenPushed());
        }
        else if (f->stack->depth() < depth)
            got = QStringLiteral("root");
        // A js_bridge delivery overrides the stack result with the tab index it carries.
        for (const QList<QVariant>& call : *f->delivered) {
            if (call.at(0).toString() == u"js_bridge")
                got = QStringLiteral("tab %1").arg(call.at(1).toInt());
        }
        QCOMPARE(got, result);
    }

    // The daily sign-in: the reward card with the income, the already-signed card, or the
    // error; a card's button runs the page's own invite share.
    void signIn_data()
    {
        QTest::addColumn<bool>("onTaskPage");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("error");
        // The income "0.1" given as a string shows as 0.10; a number such as 0.35 also works, and
        // missing data shows 0.00.
        QTest::newRow("task: signed in") << true << R"({"code":0,"data":{"income":"0.1"}})" << "reward 0.10" << "";
        QTest::newRow("article: signed in, a number") << false << R"({"code":0,"data":{"income":0.35}})"
                                                      << "reward 0.35" << "";
        QTest::newRow("article: signed in, no data") << false << R"({"code":0})" << "reward 0.00" << "";
        // Code -132 shows the already-signed card rather than an error.
        QTest::newRow("task: already today") << true << R"({"code":-132,"message":"今天已签到"})" << "signed" << "";
        QTest::newRow("article: already today") << false << R"({"code":-132,"message":"今天已签到"})" << "signed"
                                                << "";
        QTest::newRow("refused") << true << R"({"code":3,"message":"签到未开放"})" << "" << "签到未开放";
        QTest::newRow("no answer") << false << "" << "" << "当前网络不稳定，请稍后重试！";
    }
    void signIn()
    {
        QFETCH(bool, onTaskPage);
        QFETCH(QString, answer);
        QFETCH(QString, card);
        QFETCH(QString, error);
        // An empty answer makes the service reply HTTP 502.
        f->service->setAnswer("api/member/signIn", answer.isEmpty()
                                                       ? ScriptedAnswer::httpError(502)
                                                       : ScriptedAnswer::raw(answer.toUtf8(), "application/json"));
        // The card's button runs the invite share, so its answer, the sheet answer, WeChat and a
        // poster are set before the page is shown.
        f->service->setAnswer("api/member/shareInvite", ScriptedAnswer::raw(kCredited.toUtf8(), "application/json"));
        f->sheet->answer = FakeSystemShareSheet::Answer{QStringLiteral("com.tencent.xin.sharetimeline"), true};
        f->sdks.wechat->installed = true;
        // A plain white 28 by 39 poster; only its presence matters here.
        QImage poster(28, 39, QImage::Format_RGB32);
        poster.fill(Qt::white);
        UserManger::manger()->setShareToWxTimelineImage(poster);
        BaseWebController* page = onTaskPage ? static_cast<BaseWebController*>(taskPage()) : articlePage();
        QVERIFY(!command(page, "h5/task?target=Jump&value=me_check"));
        // Waits for the sign-in request before reading it.
        QVERIFY(f->service->waitForRequests(1));
        const RecordedRequest sent = f->service->requestsTo("api/member/signIn").first();
        QCOMPARE(sent.method, QByteArray("POST"));
        // The sign-in is a POST whose only own key is the token.
        QCOMPARE(ShareFixture::ownKeys(sent), QStringList{"token"});
        if (!error.isEmpty()) {
            QTRY_COMPARE(Recorded::lastHudEvent(), "error:" + error);
            // The error is the only HUD event recorded for the sign-in.
            QCOMPARE(hudEvents().size(), 1);
            QVERIFY(!popup<SigninCard>());
            return;
        }
        QTRY_VERIFY(popup<SigninCard>());
        auto* reward = popup<YarroSiginAlertView>();
        // Tells the reward card, whose money() gives the two-decimal income, from the
        // already-signed card; any other card reads "other".
        QCOMPARE(reward ? "reward " + reward->money() : popup<YarroSiginedAlertView>() ? "signed" : "other", card);
        // A successful sign-in shows a card and no HUD events at all.
        QVERIFY(hudEvents().isEmpty());

        // The button closes the card and runs the page's invite share down to its report:
        // Moments from the article page, the system sheet from the task page.
        popup<SigninCard>()->buttonAction();
        QTRY_COMPARE(f->service->requestsTo("api/member/shareInvite").size(), 1);
        QCOMPARE(f->sdks.wechat->messages.size(), onTaskPage ? 0 : 1);
        QCOMPARE(f->sheet->presented.size(), onTaskPage ? 1 : 0);
        QTRY_COMPARE(f->successReports().size(), 1);
    }

    void loginCommand()
    {
        // The task page loads its own page again, with the current token.
        TaskDetailViewController* task = taskPage();
        QSignalSpy loads(task, &BaseWebController::loadRequested);
        QVERIFY(!command(task, "h5/task?target=Login"));
        // The reload carries the token as the URL fragment.
        QCOMPARE(loads.count(), 1);
        QCOMPARE(task->requestUrl().fragment(), QString::fromLatin1(ShareFixture::Token));
        // Logged out, it does nothing.
        UserManger::manger()->setAutoLogin(false);
        QVERIFY(!command(task, "h5/task?target=Login"));
        QCOMPARE(loads.count(), 1);

        // The article page ends the session.
        UserManger::manger()->setAutoLogin(true);
        ItemDetailViewController* article = articlePage();
        QVERIFY(!command(article, "h5/task?target=Login"));
        // On the article page Login turns auto-login off and then delivers a login_failed
        // notification, which is polled for.
        QVERIFY(!UserManger::manger()->isAutoLogin());
        QTRY_VERIFY(std::any_of(f->delivered->begin(), f->delivered->end(),
                                [](const QList<QVariant>& c) { return c.at(0).toString() == u"login_failed"; }));
    }

    // The invite share after a daily sign-in: the article page's goes straight to Moments, the
    // task page's through the system sheet; neither goes without a poster. The article page asks
    // nothing of the WeChat app: without it, the message goes to WeChat all the same, and as
    // WeChat cannot take it, nothing is reported and no alert shows.
    void inviteShare_data()
    {
        QTest::addColumn<bool>("onTaskPage");
        QTest::addColumn<bool>("poster");
        QTest::addColumn<bool>("wechat");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("article, to Moments") << false << true << true << "report 4";
        // WeChat is missing and sendResult is false too, so the message goes out but nothing comes
        // back.
        QTest::newRow("article, WeChat missing") << false << true << false << "sent, unanswered";
        QTest::newRow("article, no poster") << false << false << true << "error";
        // The task page uses the system sheet even with WeChat uninstalled.
        QTest::newRow("task, system sheet") << true << true << false << "report 4";
        QTest::newRow("task, no poster") << true << false << true << "error";
    }
    void inviteShare()
    {
        QFETCH(bool, onTaskPage);
        QFETCH(bool, poster);
        QFETCH(bool, wechat);
        QFETCH(QString, outcome);
        f->service->setAnswer("api/member/shareInvite", ScriptedAnswer::raw(kCredited.toUtf8(), "application/json"));
        f->sheet->answer = FakeSystemShareSheet::Answer{QStringLiteral("com.tencent.xin.sharetimeline"), true};
        f->sdks.wechat->installed = wechat;
        // sendResult follows installed, so a missing app also refuses the message.
        f->sdks.wechat->sendResult = wechat;
        if (poster) {
            QImage image(28, 39, QImage::Format_RGB32);
            image.fill(Qt::white);
            UserManger::manger()->setShareToWxTimelineImage(image);
        }
        // Both page types are WebCommandController, whose share runs the invite share directly,
        // without a sign-in.
        WebCommandController* page = onTaskPage ? static_cast<WebCommandController*>(taskPage()) : articlePage();
        page->share();
        if (outcome.startsWith(u"report")) {
            QTRY_COMPARE(f->service->requestsTo("api/member/shareInvite").size(), 1);
            // For "report 4", mid(7) drops "report " and leaves "4", the platform expected.
            QCOMPARE(f->service->requestsTo("api/member/shareInvite").first().parameter("platform"), outcome.mid(7));
            QTRY_COMPARE(f->successReports().size(), 1);
            QCOMPARE(f->sdks.wechat->messages.size(), onTaskPage ? 0 : 1);
            QCOMPARE(f->sheet->presented.size(), onTaskPage ? 1 : 0);
        } else if (outcome == u"sent, unanswered") {
            QCOMPARE(f->sdks.wechat->messages.size(), 1);
            // The message went to scene 1, and the share manager stays on the WeChat timeline
            // channel with the invite purpose.
            QCOMPARE(f->sdks.wechat->messages.first().scene, 1);
            QCOMPARE(ShareManger::manger()->type(), int(ShareChannelWeChatTimeline));
            QCOMPARE(ShareManger::manger()->object()->purpose, int(SharePurposeInvite));
            // Delivers any queued answers, so a late alert or report would show up in the checks
            // below.
            flushQueuedDeliveries();
            QCOMPARE(Overlays::shared()->alertMessage(), QString());
            QVERIFY(f->service->requestsTo("api/member/shareInvite").isEmpty());
            QVERIFY(f->sheet->presented.isEmpty());
        } else {
            // Without a poster the share stops at a HUD error, before any message or sheet.
            QVERIFY(Recorded::lastHudEvent().startsWith(u"error:"));
            QVERIFY(f->sdks.wechat->messages.isEmpty());
            QVERIFY(f->sheet->presented.isEmpty());
        }
    }

    // A page of another origin, or a sub-frame, sends nothing: not run, not loaded.
    void foreignPagesSendNothing_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("byPage");
        // The origin differs only by port, which is enough to refuse.
        QTest::newRow("other port") << "http://127.0.0.1:1/h5/task.html" << true << true;
        QTest::newRow("other host") << "http://localhost/h5/task.html" << true << true;
        // An empty page keeps the opened address; mainFrame false marks a sub-frame navigation.
        QTest::newRow("sub-frame") << "" << false << true;
        // The page is the opened one, but a frame of another origin aimed the link at it.
        QTest::newRow("whole page, from a foreign frame") << "" << true << false;
    }
    void foreignPagesSendNothing()
    {
        QFETCH(QString, page);
        QFETCH(bool, mainFrame);
        QFETCH(bool, byPage);
        TaskDetailViewController* task = taskPage();
        // Moves the page to the row's foreign address, as a finished navigation would.
        if (!page.isEmpty())
            task->pageStateChanged(QUrl(page), false);
        // The page's document answers whether it started the navigation, as the web view would.
        connect(task, &BaseWebController::markScriptRequested, task,
                [task, byPage](int requestId, const QString&) { task->scriptFinished(requestId, byPage); });
        // Both a pasteboard command and a share command are tried; neither may load.
        QVERIFY(!task->acceptNavigation(QUrl(f->at("h5/task?target=Pasteboard&value=x")),
                                        BaseWebController::LinkClickedNavigation, mainFrame));
        QVERIFY(!task->acceptNavigation(QUrl(f->at(sharePath())), BaseWebController::LinkClickedNavigation,
                                        mainFrame));
        // Lets queued work run, so a late effect would still be caught.
        QCoreApplication::processEvents();
        QVERIFY(f->pasteboard->string().isEmpty());
        // No request at all, not even the share picture's download.
        QVERIFY(f->service->requests().isEmpty());
        QVERIFY(!WebPageFixture::shownSheet());
    }
};

// QTEST_MAIN builds the application object and runs every private slot once per row of its _data
// slot.
QTEST_MAIN(TestWebCommands)
#include "tst_webcommands.moc"

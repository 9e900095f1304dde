/*
 * Tests the system share path: the mapping from activity types to channel codes, the report sent
 * after a completed share of an article, mission or invite, the items placed on the sheet, the
 * handling of a cancelled sheet or a refused report, and the desktop chooser. Each test gets a
 * fresh ShareFixture with its scripted service and a newly installed FakeSystemShareSheet. The
 * fake's answer decides which activity completes and whether it does, and the requests the service
 * records are then checked for path and parameters. Unless a test overrides it, the service
 * answers every request with the credited envelope.
 */
#include "PlatformFakes.h"
#include "ShareFixture.h"

#include "share/SystemShare.h"
#include "platform/Pasteboard.h"
#include "platform/ShareSdkDesktop.h"
#include "platform/SystemShareSheet.h"

#include <QImage>

namespace {
// Envelope with code 0 and an income, used as the default answer; tests that expect a success
// notification expect this exact object.
const QJsonObject Credited{{"code", 0}, {"data", QJsonObject{{"income", "0.10"}}}};

Home sampleArticle()
{
    // url and shareUrl differ so that articleItems can tell which of the two is put on the sheet.
    return makeRecord<Home>(QJsonObject{{"id", 31}, {"title", "文章"}, {"url", "http://news.example.com/31"},
                                        {"shareUrl", "http://other.example.com/31"}});
}

QImage sampleImage()
{
    // A small non-null image whose 8x8 size is checked after it passes through the sheet items.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}
} // namespace

class SystemShareTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    std::shared_ptr<FakeSystemShareSheet> sheet;

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        // The fixture must start before anything sends a request to the service.
        QVERIFY(f->start());
        sheet = std::make_shared<FakeSystemShareSheet>();
        // Installed for every test, so SystemShare presents on this fake and its presented list
        // starts empty.
        SystemShareSheet::install(sheet);
        f->service->setDefaultAnswer(ScriptedAnswer::json(Credited));
    }
    void cleanup()
    {
        // The sheet is released before the fixture, the reverse of the order used in init.
        sheet.reset();
        f.reset();
    }

    void activityTable_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<int>("otherCode");
        QTest::addColumn<int>("code");
        // Named activities map to fixed codes whatever otherCode is; mail and message return
        // otherCode unchanged, so a page with 0 still gets 0, and copy with otherCode 1 gives 1.
        QTest::newRow("moments") << "com.tencent.xin.sharetimeline" << 1 << 4;
        QTest::newRow("weibo") << "com.apple.UIKit.activity.PostToWeibo" << 1 << 2;
        QTest::newRow("qzone") << "com.tencent.share" << 1 << 5;
        QTest::newRow("qq") << "com.tencent.mqq.ShareExtension" << 3 << 1;
        QTest::newRow("copy on a feed row") << "com.apple.UIKit.activity.CopyToPasteboard" << 1 << 1;
        QTest::newRow("mail on the article page") << "com.apple.UIKit.activity.Mail" << 4 << 4;
        QTest::newRow("before the page's first share") << "com.apple.UIKit.activity.Message" << 0 << 0;
    }
    void activityTable()
    {
        QFETCH(QString, activity);
        QFETCH(int, otherCode);
        QFETCH(int, code);
        QCOMPARE(SystemShare::channelForActivityType(activity, otherCode), code);
    }

    void reports_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("notifies");
        // Article and invite reports notify success and mission does not; invite presents only the
        // image, while the other two present three items.
        QTest::newRow("article") << "article" << "/api/content/addShare"
                                 << QStringList{"contentId", "platform", "platdormString", "token"} << 3 << true;
        QTest::newRow("mission") << "mission" << "/api/mission/addMissionShare"
                                 << QStringList{"platform", "missionId", "platformString", "token"} << 3 << false;
        QTest::newRow("invite") << "invite" << "/api/member/shareInvite"
                                << QStringList{"platform", "platformString", "token"} << 1 << true;
    }
    void reports()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        QFETCH(int, items);
        QFETCH(bool, notifies);
        // The fake completes with the QZone activity, which maps to code 5.
        sheet->answer = FakeSystemShareSheet::Answer{SystemShareSheet::QZone, true};
        QList<int> codes;
        auto onCode = [&](int code) { codes.append(code); };
        if (kind == "article") {
            SystemShare::shareArticle(sampleArticle(), sampleImage(), 1, onCode);
        } else if (kind == "mission") {
            ShareObject object;
            object.share_id = "m-8";
            object.title = "任务";
            object.image = sampleImage();
            object.url = "http://task.example.com/8";
            SystemShare::shareMission(object, 1, onCode);
        } else {
            SystemShare::shareInvite(sampleImage(), 0, onCode);
        }
        QCOMPARE(sheet->presented.size(), 1);
        QCOMPARE(sheet->presented.first().size(), items);
        QVERIFY(f->service->waitForRequests(1));
        // The callback receives the channel code exactly once: 5 for QZone.
        QCOMPARE(codes, QList<int>{5});
        const RecordedRequest r = f->service->requests().first();
        QCOMPARE(r.path, path);
        QCOMPARE(ShareFixture::ownKeys(r), keys);
        QCOMPARE(r.parameter("platform"), QStringLiteral("5"));
        // In every row the second-to-last key carries the activity type string.
        QCOMPARE(r.parameter(keys.at(keys.size() - 2)), SystemShareSheet::QZone);
        QCOMPARE(r.parameter("token"), QString(ShareFixture::Token));
        if (kind == "article")
            QCOMPARE(r.parameter("contentId"), QStringLiteral("31"));
        if (kind == "mission")
            QCOMPARE(r.parameter("missionId"), QStringLiteral("m-8"));
        // Waits for the status hud to go idle before success reports are counted.
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        QTRY_COMPARE(f->successReports().size(), notifies ? 1 : 0);
        if (notifies)
            QCOMPARE(f->successReports().first(), Credited);
        // No pre-share request is made on this path.
        QVERIFY(f->service->requestsTo("api/app/beforeAddShare").isEmpty());
    }

    void articleItems()
    {
        // With no answer set, only the presented items are inspected.
        sheet->answer.reset();
        SystemShare::shareArticle(sampleArticle(), sampleImage(), 1);
        const QVariantList items = sheet->presented.first();
        // Items are ordered title, image, then URL.
        QCOMPARE(items.at(0).toString(), QStringLiteral("文章"));
        QCOMPARE(items.at(1).value<QImage>().size(), QSize(8, 8));
        QCOMPARE(items.at(2).toUrl(), QUrl("http://news.example.com/31")); // url, not shareUrl

        // A cover not loaded yet and a text that makes no URL are left out.
        QCOMPARE(SystemShare::items("t", QImage(), "http://bad host/").size(), 1);
        // With no title, image or URL there is nothing to present.
        QCOMPARE(SystemShare::items(QString(), QImage(), QString()).size(), 0);
    }

    void cancelledSheetSendsNothing()
    {
        // A false completed flag marks a cancelled sheet: no code, no request, no hud event.
        sheet->answer = FakeSystemShareSheet::Answer{SystemShareSheet::QQ, false};
        int codes = 0;
        SystemShare::shareArticle(sampleArticle(), sampleImage(), 1, [&](int) { ++codes; });
        // settle lets pending work finish, so the empty request list means nothing was sent.
        QVERIFY(f->service->settle());
        QCOMPARE(codes, 0);
        QVERIFY(f->service->requests().isEmpty());
        QVERIFY(Recorded::hud().isEmpty());
    }

    void refusedReportShowsTheMessage()
    {
        // A non-zero code with a message is a refusal: the message shows as an error hud event and
        // no success report follows.
        f->service->setDefaultAnswer(ScriptedAnswer::envelope(7, "今日分享已达上限"));
        sheet->answer = FakeSystemShareSheet::Answer{SystemShareSheet::QQ, true};
        SystemShare::shareInvite(sampleImage(), 0);
        QVERIFY(f->service->waitForRequests(1));
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:今日分享已达上限"));
        QVERIFY(f->successReports().isEmpty());
    }

    // The desktop sheet offers the four messaging targets and a copy action, less the excluded.
    void desktopSheet()
    {
        auto pasteboard = std::make_shared<MemoryPasteboard>();
        Pasteboard::install(pasteboard);
        // present takes the items, the activity types to exclude, and a completion callback.
        DesktopSystemShareSheet desktop;
        QStringList answers;
        desktop.present({QStringLiteral("文章"), QUrl("http://news.example.com/31")}, {},
                        [&](const QString& type, bool completed) {
                            answers.append(type + (completed ? "+" : "-"));
                        });
        QCOMPARE(Overlays::shared()->popups().size(), 1);
        auto* chooser = qobject_cast<DesktopChooser*>(Overlays::shared()->popups().first());
        QVERIFY(chooser);
        // Six options: the four targets, copy at index 4, then cancel.
        QCOMPARE(chooser->options().size(), 6);
        chooser->choose(4); // copy
        // Copy writes the URL item, not the title, to the pasteboard.
        QCOMPARE(pasteboard->string(), QStringLiteral("http://news.example.com/31"));
        QCOMPARE(answers, QStringList{SystemShareSheet::CopyToPasteboard + "+"});
        // Making a choice closes the chooser.
        QVERIFY(Overlays::shared()->popups().isEmpty());

        desktop.present({}, {SystemShareSheet::CopyToPasteboard, SystemShareSheet::QZone},
                        [&](const QString& type, bool completed) {
                            answers.append(type + (completed ? "+" : "-"));
                        });
        chooser = qobject_cast<DesktopChooser*>(Overlays::shared()->popups().first());
        // Excluding copy and QZone leaves three targets plus cancel, so index 2 is QQ.
        QCOMPARE(chooser->options(), (QStringList{"微信朋友圈", "新浪微博", "QQ", "取消"}));
        chooser->choose(2);
        QCOMPARE(answers.last(), SystemShareSheet::QQ + "+");
        desktop.present({}, {}, [&](const QString& type, bool completed) {
            answers.append(type + (completed ? "+" : "-"));
        });
        // Cancel reports an empty type with completed false, which shows as "-".
        qobject_cast<DesktopChooser*>(Overlays::shared()->popups().first())->choose(5); // 取消
        QCOMPARE(answers.last(), QStringLiteral("-"));
    }

    // On the desktop the platform stand-in asks, then answers through the app's URL entry.
    void desktopPlatformAnswersThroughTheUrlEntry()
    {
        // SDK state is reset so the URL entry set next is the only one in place.
        ShareSdks::reset();
        QList<QUrl> opened;
        ShareSdks::setUrlEntry([&](const QUrl& url) {
            opened.append(url);
            // Forwarding to handleOpenURL lets the share manager finish the share as if the app
            // had been reopened by that URL.
            return ShareManger::manger()->handleOpenURL(url);
        });
        ShareManger::manger()->registerShareManger();
        ShareObject object;
        object.share_id = "d1";
        object.url = "http://a.example.com/d1";
        object.purpose = SharePurposeArticle;
        object.report = true;
        // Type 3 with report set should send a content report whose contentId comes from share_id.
        ShareManger::manger()->shareWithType(3, object);
        QCOMPARE(Overlays::shared()->popups().size(), 1);
        auto* chooser = qobject_cast<DesktopChooser*>(Overlays::shared()->popups().first());
        QCOMPARE(chooser->options(), (QStringList{"成功", "取消"}));
        // Choosing 成功 at index 0 opens a URL whose scheme is ShareManger::WeChatAppId and triggers
        // the report.
        chooser->choose(0);
        QVERIFY(f->service->waitForRequests(1));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), ShareManger::WeChatAppId);
        QCOMPARE(f->service->requests().first().parameter("contentId"), QStringLiteral("d1"));
    }
};

// Runs the slots under a Qt application; init and cleanup wrap each test.
QTEST_MAIN(SystemShareTest)
#include "tst_systemshare.moc"

/*
 * Drives the share manager end to end against fake platform SDKs and a scripted report service. A
 * share starts from the share sheet or shareWithType and becomes a platform message. The
 * platform's answer comes back as a URL through handleOpenURL, and a success answer is reported to
 * the server with a status HUD spinner, and for articles and invites with a success notification.
 * The manager keeps one pending share at a time. A new share gives up the waiting one, and answers
 * are matched to it by transaction or, when they carry none, by platform. Other tests cover the
 * message shapes for each platform, QQ send errors, the choice of WeChat app id and the callback
 * URL encoding.
 */
#include "ShareFixture.h"

#include "share/ShareSheet.h"

#include <QImage>
#include <QPointer>

namespace {
// Builds a complete share object for a purpose and reportPath, with every text and URL derived
// from id, a 40x30 red image, and report set so that a success answer is reported.
ShareObject article(int purpose, int reportPath, const QString& id)
{
    ShareObject object;
    object.share_id = id;
    object.url = QStringLiteral("http://news.example.com/a/%1").arg(id);
    object.cover = QStringLiteral("http://img.example.com/%1.jpg").arg(id);
    object.title = QStringLiteral("标题%1").arg(id);
    object.descri = QStringLiteral("描述%1").arg(id);
    object.image = QImage(40, 30, QImage::Format_RGB32);
    object.image.fill(Qt::red);
    object.purpose = purpose;
    object.reportPath = reportPath;
    object.report = true;
    return object;
}

// The layout-0 item tag that gives a share code.
int tagFor(int code)
{
    // Searches tags 100 to 104 of layout 0 and returns 0 when no tag there maps to the code, a
    // value outside that range.
    for (int tag = 100; tag <= 104; ++tag) {
        if (ShareSheet::codeForTag(0, tag) == code)
            return tag;
    }
    return 0;
}

// A credited report answer: code 0 with income 0.30. The success notification is compared to this
// whole object.
const QJsonObject Credited{{"code", 0}, {"message", ""}, {"data", QJsonObject{{"income", "0.30"}}}};
} // namespace

class ShareMangerTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;

    ShareManger* manger() { return ShareManger::manger(); }

    // Waits until every share in flight got its answer, and the requests it caused arrived.
    void settle(int requests)
    {
        // pendingCount reaching 0 means each share got its platform answer, and only then are the
        // report requests it caused awaited.
        QTRY_COMPARE(manger()->pendingCount(), 0);
        if (requests > 0)
            QVERIFY(f->service->waitForRequests(requests));
    }

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
    }
    void cleanup() { f.reset(); }

    void registration()
    {
        // At start WeChat is registered once with its app id and the short version joined by |.
        // Weibo records debug:1 before its key, and QQ records its app id.
        QCOMPARE(f->sdks.wechat->registrations,
                 QStringList{ShareManger::WeChatAppId + "|" + ConfigManger::manger()->shortVersion()});
        QCOMPARE(f->sdks.weibo->registrations, (QStringList{"debug:1", ShareManger::WeiboAppKey}));
        QCOMPARE(f->sdks.qq->registrations, QStringList{ShareManger::QQAppId});
        QCOMPARE(ShareManger::WeChatAppId.size(), 18);
    }

    // A panel choice, the platform message, the platform's success answer, the report and the
    // notification, for each purpose and platform.
    void panelToReport_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<int>("reportPath");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("notifies");
        // Articles and image shares send contentId, missions send missionId, and invites send only
        // platform and token, each list in the order the request carries them. Only articles and
        // invites post a success notification.
        const QStringList content = {"contentId", "platform", "token"};
        // Every purpose is tried with codes 1 to 5, which gives twenty rows.
        for (int code : {1, 2, 3, 4, 5}) {
            const QByteArray c = " / " + QByteArray::number(code);
            QTest::newRow("article" + c) << 1 << 0 << code << "/api/content/addShare" << content << true;
            QTest::newRow("image" + c) << 2 << 1 << code << "/api/imageMoney/addShare" << content << false;
            QTest::newRow("mission" + c) << 3 << 0 << code << "/api/mission/addMissionShare"
                                         << QStringList{"platform", "missionId", "token"} << false;
            QTest::newRow("invite" + c) << 4 << 0 << code << "/api/member/shareInvite"
                                        << QStringList{"platform", "token"} << true;
        }
    }
    void panelToReport()
    {
        QFETCH(int, purpose);
        QFETCH(int, reportPath);
        QFETCH(int, code);
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        QFETCH(bool, notifies);
        f->service->setDefaultAnswer(ScriptedAnswer::json(Credited));
        const ShareObject object = article(purpose, reportPath, QStringLiteral("77"));

        QPointer<ShareSheet> sheet = ShareSheet::initWithType(0);
        // The block receives the chosen code and starts the share, so choosing the item that
        // tagFor finds for a code runs the same path as a panel tap.
        sheet->setBlock([&](int chosen) { manger()->shareWithType(chosen, object); });
        sheet->show();
        sheet->share(tagFor(code));
        QCOMPARE(manger()->type(), code);

        // The platform message.
        if (code == 3 || code == 4) {
            QCOMPARE(f->sdks.wechat->messages.size(), 1);
            const WeChatMessage m = f->sdks.wechat->messages.first();
            QCOMPARE(m.scene, code == 4 ? 1 : 0);
            QCOMPARE(m.title, object.title);
            QCOMPARE(m.description, object.descri);
            QCOMPARE(m.webpageUrl, object.url);
            QVERIFY(!m.isImage);
            // The WeChat thumbnail is JPEG data of the object's image at the image's own size.
            QVERIFY(QImage::fromData(m.thumbData, "JPG").size() == object.image.size());
        } else if (code == 2) {
            QCOMPARE(f->sdks.weibo->messages.size(), 1);
            const WeiboMessage m = f->sdks.weibo->messages.first();
            QCOMPARE(m.text, object.title);
            QCOMPARE(m.objectId, object.share_id);
            QCOMPARE(m.mediaTitle, object.descri);
            QCOMPARE(m.webpageUrl, object.url);
            QVERIFY(!m.thumbData.isEmpty());
        } else {
            QCOMPARE(f->sdks.qq->messages.size(), 1);
            const QQMessage m = f->sdks.qq->messages.first();
            QCOMPARE(m.destination, code == 5 ? QQMessage::QZone : QQMessage::QQ);
            QCOMPARE(m.title, object.title);
            QCOMPARE(m.description, object.descri);
            QCOMPARE(m.url, object.url);
            QCOMPARE(m.previewImageUrl, object.cover);
            QCOMPARE(m.targetContentType, 3);
        }

        // The success answer comes back through the URL entry and is reported.
        settle(1);
        QCOMPARE(f->service->requests().size(), 1);
        const RecordedRequest request = f->service->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, path);
        QCOMPARE(ShareFixture::ownKeys(request), keys);
        // The platform parameter is the share code itself, 1 to 5, not an SDK platform number.
        QCOMPARE(request.parameter("platform"), QString::number(code));
        QCOMPARE(request.parameter("token"), QString(ShareFixture::Token));
        if (keys.contains("contentId"))
            QCOMPARE(request.parameter("contentId"), QStringLiteral("77"));
        if (keys.contains("missionId"))
            QCOMPARE(request.parameter("missionId"), QStringLiteral("77"));

        QTRY_VERIFY(!StatusHud::shared()->isActive());
        QTRY_COMPARE(f->successReports().size(), notifies ? 1 : 0);
        if (notifies)
            QCOMPARE(f->successReports().first(), Credited);
        // Every report, whether or not it notifies, starts by showing a spinner on the HUD.
        QCOMPARE(Recorded::hud().first(), QStringLiteral("spinner"));
    }

    void unansweredOrUnsuccessfulSharesReportNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("answer");
        // Cancel and error answers for codes 1 to 3 must never be reported.
        for (int code : {1, 2, 3}) {
            const QByteArray c = QByteArray::number(code);
            QTest::newRow("cancel " + c) << code << int(FakeShareSdk::Answer::Cancel);
            QTest::newRow("error " + c) << code << int(FakeShareSdk::Answer::Error);
        }
    }
    void unansweredOrUnsuccessfulSharesReportNothing()
    {
        QFETCH(int, code);
        QFETCH(int, answer);
        f->sdks.answerWith(FakeShareSdk::Answer(answer));
        manger()->shareWithType(code, article(1, 0, "5"));
        // The share is pending until its failed answer arrives. settle then waits for that answer,
        // and the service confirms that no request came.
        QCOMPARE(manger()->pendingCount(), 1);
        settle(0);
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
        QVERIFY(Recorded::hud().isEmpty());
        QVERIFY(f->successReports().isEmpty());
    }

    // Only the newest share waits for an answer: one that got none is given up when the next
    // starts, so its late answer reports nothing, and the waiting share is reported once.
    void onlyTheNewestShareWaits()
    {
        // The SDKs send no answer, so each share waits until a URL is handed in by the test.
        f->sdks.answerWith(FakeShareSdk::Answer::NoAnswer);
        f->service->setDefaultAnswer(ScriptedAnswer::json(Credited));
        ShareObject first = article(1, 0, "A");
        first.isHighPrice = 2;
        manger()->shareWithType(4, first);
        // B and C are image shares for code 1. C gives up B, which gave up A, so only C is pending
        // and the held type is 1.
        manger()->shareWithType(1, article(2, 1, "B"));
        manger()->shareWithType(1, article(2, 1, "C"));
        QCOMPARE(manger()->pendingCount(), 1);
        QCOMPARE(manger()->type(), 1);

        const QUrl firstAnswer = f->sdks.wechat->callbackUrl(0, f->sdks.wechat->messages.first().transaction);
        const QUrl secondAnswer = f->sdks.qq->callbackUrl(0, f->sdks.qq->messages.first().transaction);
        const QUrl lastAnswer = f->sdks.qq->callbackUrl(0, f->sdks.qq->messages.last().transaction);
        // handleOpenURL returns true for WeChat's URL and false for QQ's, and neither the given-up
        // A nor the replaced B leads to a report.
        QVERIFY(manger()->handleOpenURL(firstAnswer)); // WeChat's URL, but its share was given up
        QVERIFY(!manger()->handleOpenURL(secondAnswer));
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
        QCOMPARE(manger()->pendingCount(), 1);

        QVERIFY(!manger()->handleOpenURL(lastAnswer));
        QVERIFY(!manger()->handleOpenURL(lastAnswer)); // a second answer: not reported again
        QVERIFY(f->service->waitForRequests(1));
        QVERIFY(f->service->settle());
        QCOMPARE(f->service->requests().size(), 1);
        QCOMPARE(f->service->requests().first().path, QStringLiteral("/api/imageMoney/addShare"));
        // The single report is C's, on the image path with platform 1.
        QCOMPARE(f->service->requests().first().parameter("contentId"), QStringLiteral("C"));
        QCOMPARE(f->service->requests().first().parameter("platform"), QStringLiteral("1"));
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        QVERIFY(f->successReports().isEmpty()); // image reports post nothing
        QVERIFY(ShareFixture::recordedMomentsShares().isEmpty()); // A was never reported
    }

    // A platform answer that carries only its result code counts for the waiting share of that
    // platform, once.
    void answersWithoutTransaction_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("answerFrom"); // ShareSdk::Platform
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("reported");
        const int weChat = int(ShareSdk::Platform::WeChat);
        const int qq = int(ShareSdk::Platform::QQ);
        const int weibo = int(ShareSdk::Platform::Weibo);
        QTest::newRow("WeChat") << 3 << weChat << 0 << true;
        QTest::newRow("Moments") << 4 << weChat << 0 << true;
        QTest::newRow("QQ") << 1 << qq << 0 << true;
        QTest::newRow("QZone") << 5 << qq << 0 << true;
        QTest::newRow("Weibo") << 2 << weibo << 0 << true;
        QTest::newRow("WeChat cancel") << 3 << weChat << ShareSdk::WeChatCancelCode << false;
        QTest::newRow("QQ error") << 1 << qq << ShareSdk::QQErrorCode << false;
        QTest::newRow("WeChat answer, QQ share") << 1 << weChat << 0 << false;
        QTest::newRow("Weibo answer, WeChat share") << 3 << weibo << 0 << false;
    }
    void answersWithoutTransaction()
    {
        QFETCH(int, code);
        QFETCH(int, answerFrom);
        QFETCH(int, result);
        QFETCH(bool, reported);
        f->sdks.answerWith(FakeShareSdk::Answer::NoAnswer);
        f->service->setDefaultAnswer(ScriptedAnswer::json(Credited));
        manger()->shareWithType(code, article(1, 0, "F"));
        // The array is indexed by ShareSdk::Platform values, so its order has to match that enum:
        // WeChat, QQ, Weibo.
        const ShareSdkBase* sdks[] = {f->sdks.wechat.get(), f->sdks.qq.get(), f->sdks.weibo.get()};
        const QUrl answer = sdks[answerFrom]->callbackUrl(result, QString());
        QVERIFY(!answer.toString().contains(QStringLiteral("transaction")));
        // The same answer is handed in twice, and a share that was reported must not be reported a
        // second time.
        manger()->handleOpenURL(answer);
        manger()->handleOpenURL(answer);
        QVERIFY(f->service->settle());
        if (reported) {
            QCOMPARE(f->service->requests().size(), 1);
            QCOMPARE(f->service->requests().first().parameter("contentId"), QStringLiteral("F"));
            QCOMPARE(f->service->requests().first().parameter("platform"), QString::number(code));
            QTRY_COMPARE(f->successReports().size(), 1);
        } else {
            QVERIFY(f->service->requests().isEmpty());
            QVERIFY(Recorded::hud().isEmpty());
        }
        // Answered (a success or a failure of its own platform) or still waiting.
        QCOMPARE(manger()->pendingCount(), result == 0 && !reported ? 1 : 0);
    }

    void answersMatchingNoShareReportNothing_data()
    {
        QTest::addColumn<QString>("url");
        // %1 stands where the pending share's transaction is put in. The rows are an unknown
        // transaction, an app id other than the registered one, the other platform's scheme, and a
        // WeChat URL without errCode.
        QTest::newRow("unknown transaction") << "wx7a3c9e1f5b2d8046://share?errCode=0&transaction=nope";
        QTest::newRow("other app id") << "wx0000000000000000://share?errCode=0&transaction=%1";
        QTest::newRow("other platform") << "tencent1105823719://response_from_qq?result=0&transaction=%1";
        QTest::newRow("no code") << "wx7a3c9e1f5b2d8046://share?transaction=%1";
    }
    void answersMatchingNoShareReportNothing()
    {
        QFETCH(QString, url);
        f->sdks.answerWith(FakeShareSdk::Answer::NoAnswer);
        manger()->shareWithType(3, article(1, 0, "C"));
        const QString transaction = f->sdks.wechat->messages.first().transaction;
        manger()->handleOpenURL(QUrl(QString(url).replace("%1", transaction)));
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
        QCOMPARE(manger()->pendingCount(), 1); // still waiting for its own answer
        // A deep link that belongs to no platform is not handled at all.
        QVERIFY(!manger()->handleOpenURL(QUrl("sparrowly://home")));
    }

    // Every URL goes to QQ, Weibo and WeChat; the answer is WeChat's own, while a success
    // answer of any platform is reported.
    void openURLAnswersWhatWeChatAnswers_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("answer"); // the platform's result code; 1 for a URL of no platform
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("reported");
        QTest::newRow("WeChat success") << 3 << 0 << true << true;
        // result is what handleOpenURL returns, true only for WeChat's URLs whether success or
        // cancel. reported follows only the platform's success code.
        QTest::newRow("WeChat cancel") << 3 << -2 << true << false;
        QTest::newRow("QQ success") << 1 << 0 << false << true;
        QTest::newRow("QZone cancel") << 5 << -4 << false << false;
        QTest::newRow("Weibo success") << 2 << 0 << false << true;
        QTest::newRow("deep link") << 3 << 1 << false << false;
    }
    void openURLAnswersWhatWeChatAnswers()
    {
        QFETCH(int, code);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(bool, reported);
        f->sdks.answerWith(FakeShareSdk::Answer::NoAnswer);
        f->service->setDefaultAnswer(ScriptedAnswer::json(Credited));
        manger()->shareWithType(code, article(1, 0, "E"));
        // The SDK and transaction of the share's own platform: WeChat for code 3, Weibo for 2,
        // otherwise QQ.
        const ShareSdkBase* sdk = code == 3 ? static_cast<ShareSdkBase*>(f->sdks.wechat.get())
                                : code == 2 ? static_cast<ShareSdkBase*>(f->sdks.weibo.get())
                                            : static_cast<ShareSdkBase*>(f->sdks.qq.get());
        const QString transaction = code == 3 ? f->sdks.wechat->messages.first().transaction
                                  : code == 2 ? f->sdks.weibo->messages.first().transaction
                                              : f->sdks.qq->messages.first().transaction;
        const QUrl url = answer == 1 ? QUrl("sparrowly://home") : sdk->callbackUrl(answer, transaction);
        QCOMPARE(manger()->handleOpenURL(url), result);
        if (reported) {
            QVERIFY(f->service->waitForRequests(1));
            QCOMPARE(f->service->requests().first().parameter("contentId"), QStringLiteral("E"));
            QTRY_VERIFY(!StatusHud::shared()->isActive()); // its answer handled
        } else {
            QVERIFY(Recorded::hud().isEmpty()); // a report starts with its spinner
            // A cancel ends the waiting share, and the deep link leaves it pending.
            QCOMPARE(manger()->pendingCount(), answer == 1 ? 1 : 0);
        }
    }

    // The callback URL carries the share's transaction back as it was sent, whatever it holds.
    void callbackUrlKeepsTheTransaction_data()
    {
        QTest::addColumn<QString>("transaction");
        QTest::newRow("uuid") << "0f8fad5b-d9cb-469f-a165-70867728950e";
        QTest::newRow("percent") << "50%off";
        // The rows hold percent signs, escapes, a plus, a space, query separators and non-ASCII
        // text, all of which must pass through encoding and parsing unchanged.
        QTest::newRow("percent escape") << "a%41b%2525";
        QTest::newRow("plus and blank") << "a+b c";
        QTest::newRow("query characters") << "x&errCode=0&transaction=y#z";
        QTest::newRow("unicode") << "分享/1?";
    }
    void callbackUrlKeepsTheTransaction()
    {
        QFETCH(QString, transaction);
        const ShareSdkBase* sdks[] = {f->sdks.wechat.get(), f->sdks.qq.get(), f->sdks.weibo.get()};
        for (const ShareSdkBase* sdk : sdks) {
            const QUrl url = sdk->callbackUrl(-2, transaction);
            // Through the URL's text, as another app hands it over.
            const std::optional<ShareSdk::Response> response = sdk->handleOpenURL(QUrl(url.toString(QUrl::FullyEncoded)));
            QVERIFY(response);
            QCOMPARE(response->code, -2);
            QCOMPARE(response->transaction, transaction);
        }
    }

    void noReportFlagSendsNothing()
    {
        ShareObject object = article(1, 0, "D");
        // With report off, the platform's success answer is still taken, but nothing is sent and
        // no spinner is shown.
        object.report = false;
        manger()->shareWithType(3, object);
        settle(0);
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
        QVERIFY(Recorded::hud().isEmpty());
    }

    void reportAnswers_data()
    {
        QTest::addColumn<int>("purpose");
        QTest::addColumn<QByteArray>("answer"); // "" for a transfer failure
        QTest::addColumn<QString>("hudAfter");  // the last HUD event
        QTest::addColumn<int>("notifications");
        // A code other than 0 shows the server's message as an error, and the code "0" given as
        // text counts as success. A transfer failure shows the fixed network message. A refused
        // mission report only dismisses the HUD.
        QTest::newRow("article refused") << 1 << QByteArray(R"({"code":5,"message":"已分享过"})")
                                         << "error:已分享过" << 0;
        QTest::newRow("article code text 0") << 1 << QByteArray(R"({"code":"0","data":{}})")
                                             << "dismiss" << 1;
        QTest::newRow("article transfer failure") << 1 << QByteArray()
                                                  << "error:当前网络不稳定，请稍后重试！" << 0;
        QTest::newRow("invite refused") << 4 << QByteArray(R"({"code":-126,"message":"请重新登录"})")
                                        << "error:请重新登录" << 0;
        QTest::newRow("mission refused: ignored") << 3 << QByteArray(R"({"code":5,"message":"x"})")
                                                  << "dismiss" << 0;
    }
    void reportAnswers()
    {
        QFETCH(int, purpose);
        QFETCH(QByteArray, answer);
        QFETCH(QString, hudAfter);
        QFETCH(int, notifications);
        f->service->setDefaultAnswer(answer.isEmpty() ? ScriptedAnswer::httpError(500)
                                                      : ScriptedAnswer::raw(answer, "application/json"));
        manger()->shareWithType(3, article(purpose, 0, "E"));
        settle(1);
        QTRY_COMPARE(Recorded::lastHudEvent(), hudAfter);
        flushQueuedDeliveries();
        QCOMPARE(f->successReports().size(), notifications);
        const QStringList history = Recorded::hud();
        // Every case starts with a spinner and a dismiss, and the error, if any, comes after them
        // as the last event.
        QCOMPARE(history.mid(0, 2), (QStringList{"spinner", "dismiss"}));
    }

    void qqSendResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message"); // "" no alert
        QTest::newRow("0") << 0 << "";
        // Results other than 0 and 7 raise an alert titled Error with one cancel button and the
        // message from this table. Result 7 raises none, yet the share is not left waiting, since
        // only result 0 counts as taken.
        QTest::newRow("-1") << -1 << "发送失败";
        QTest::newRow("1") << 1 << "未安装手Q";
        QTest::newRow("2") << 2 << "API接口不支持";
        QTest::newRow("3") << 3 << "发送参数错误";
        QTest::newRow("5") << 5 << "发送参数错误";
        QTest::newRow("6") << 6 << "App未注册";
        QTest::newRow("7") << 7 << "";
    }
    void qqSendResults()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        // sendResult is what the fake QQ SDK returns on sending, and code 5 goes through QQ.
        f->sdks.qq->sendResult = result;
        f->sdks.qq->answer = FakeShareSdk::Answer::NoAnswer;
        manger()->shareWithType(5, article(1, 0, "F"));
        if (message.isEmpty()) {
            QCOMPARE(Overlays::shared()->alertCount(), 0);
        } else {
            QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("Error"));
            QCOMPARE(Overlays::shared()->alertMessage(), message);
            QCOMPARE(Overlays::shared()->alertButtons(), QStringList{"取消"});
        }
        // A share the platform did not take waits for no answer.
        QCOMPARE(manger()->pendingCount(), result == 0 ? 1 : 0);
    }

    void codesWithoutPlatformOnlyReplaceTheHeldShare()
    {
        // Codes 6, 7 and 0 send to no platform. The manager only holds the object and type,
        // nothing waits for an answer, and report then shows nothing.
        for (int code : {6, 7, 0}) {
            manger()->shareWithType(code, article(1, 0, QString::number(code)));
            QCOMPARE(manger()->type(), code);
            QCOMPARE(manger()->object()->share_id, QString::number(code));
        }
        QCOMPARE(manger()->pendingCount(), 0);
        QVERIFY(f->sdks.wechat->messages.isEmpty() && f->sdks.qq->messages.isEmpty()
                && f->sdks.weibo->messages.isEmpty());
        manger()->report();
        QVERIFY(Recorded::hud().isEmpty());
    }

    void messageShapes_data()
    {
        QTest::addColumn<bool>("hasUrl");
        QTest::addColumn<bool>("hasImage");
        QTest::addColumn<bool>("hasCover");
        QTest::newRow("page with image") << true << true << true;
        QTest::newRow("image only") << false << true << false;
        QTest::newRow("nothing") << false << false << false;
        QTest::newRow("page, no cover") << true << true << false;
    }
    void messageShapes()
    {
        QFETCH(bool, hasUrl);
        QFETCH(bool, hasImage);
        QFETCH(bool, hasCover);
        f->sdks.answerWith(FakeShareSdk::Answer::NoAnswer);
        ShareObject object = article(2, 1, "G");
        if (!hasUrl)
            object.url = QString();
        if (!hasImage)
            object.image = QImage();
        if (!hasCover)
            object.cover = QString();
        for (int code : {3, 2, 1})
            manger()->shareWithType(code, object);
        // A message is an image message only when there is an image and no URL, and all three
        // platforms must agree on that.
        const bool imageMessage = !hasUrl && hasImage;

        const WeChatMessage wx = f->sdks.wechat->messages.first();
        QCOMPARE(wx.isImage, imageMessage);
        QCOMPARE(wx.imageData.isEmpty(), !imageMessage);
        // WeChat carries a thumbnail only for a page message with an image. An image message sends
        // the image itself as PNG data.
        QCOMPARE(wx.thumbData.isEmpty(), imageMessage || !hasImage);
        QCOMPARE(wx.webpageUrl.isNull(), !hasUrl);
        if (imageMessage)
            QCOMPARE(QImage::fromData(wx.imageData, "PNG").size(), object.image.size());

        const WeiboMessage wb = f->sdks.weibo->messages.first();
        QCOMPARE(wb.isImage, imageMessage);
        QCOMPARE(wb.objectId, imageMessage ? QString() : object.share_id);
        QCOMPARE(wb.webpageUrl.isNull(), !hasUrl);

        const QQMessage qq = f->sdks.qq->messages.first();
        QCOMPARE(qq.isImage, imageMessage);
        QCOMPARE(qq.url.isNull(), !hasUrl);
        QVERIFY(qq.previewImageUrl.isNull() || hasCover);
        // Without a cover URL, QQ gets preview data made from the image when there is one.
        if (!imageMessage && !hasCover)
            QCOMPARE(qq.previewImageData.isEmpty(), !hasImage); // JPEG of the image instead
        if (imageMessage)
            QVERIFY(qq.previewImageData.isEmpty() && qq.previewImageUrl.isNull());
    }

    void weChatAppIdChoice_data()
    {
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<QString>("configId");
        QTest::addColumn<QString>("registered"); // "" nothing new
        // The object's wxAppId wins over the configured open.weixin.appId. With neither, no second
        // registration happens.
        QTest::newRow("object's id") << "wxobject00000001" << "wxconfig00000001" << "wxobject00000001";
        QTest::newRow("configured id") << "" << "wxconfig00000001" << "wxconfig00000001";
        QTest::newRow("neither") << "" << "" << "";
    }
    void weChatAppIdChoice()
    {
        QFETCH(QString, objectId);
        QFETCH(QString, configId);
        QFETCH(QString, registered);
        QJsonObject start;
        if (!configId.isEmpty())
            start.insert("open", QJsonObject{{"weixin", QJsonObject{{"appId", configId}}}});
        // An empty start object installs a configuration with no WeChat app id.
        installConfig(start);
        f->service->setDefaultAnswer(ScriptedAnswer::json(Credited));
        ShareObject object = article(1, 0, "H");
        object.wxAppId = objectId;
        manger()->shareWithType(3, object);
        const QStringList regs = f->sdks.wechat->registrations;
        // One registration is the startup one, and a chosen id adds a second whose text starts
        // with the id and |.
        QCOMPARE(regs.size(), registered.isEmpty() ? 1 : 2);
        if (!registered.isEmpty())
            QVERIFY(regs.last().startsWith(registered + "|"));
        settle(1); // the answer under the newly registered id still reaches its share
    }
};

QTEST_MAIN(ShareMangerTest)
#include "tst_sharemanger.moc"

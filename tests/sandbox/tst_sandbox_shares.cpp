/*
 * Runs the sandbox server's share reports, request logging, HTML pages and routing through real
 * HTTP requests, with a fresh sandbox for each test. Each share report test follows a fixed order:
 * a pre-report that pays nothing, then refused attempts, then one accepted report. The reward of
 * that accepted report is then checked against the member's balances before and after. The logging
 * test compares the server's recorded requests, which keep real values, with its log lines, which
 * must mask secret parameters. The remaining tests fetch pages and images, the article detail
 * endpoint and unknown addresses, and replace a route and then restore it.
 */
#include "SandboxTestCase.h"
#include "SandboxArticles.h"
#include "SandboxShares.h"

#include <QHttpMultiPart>

class SandboxSharesTest : public SandboxTestCase
{
    Q_OBJECT

private slots:
    void init() { startSandbox(); }
    void cleanup() { stopSandbox(); }

    // Each row names a report endpoint, the parameter that carries the shared item's id (empty for
    // invites, which send none) and the reward kind the server pays for that report.
    void shareReportCreditsIncome_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("idKey");
        QTest::addColumn<QString>("kind");
        QTest::newRow("article") << "api/content/addShare" << "contentId" << "content";
        QTest::newRow("image") << "api/imageMoney/addShare" << "contentId" << "imageMoney";
        QTest::newRow("mission") << "api/mission/addMissionShare" << "missionId" << "mission";
        QTest::newRow("invite") << "api/member/shareInvite" << "" << "invite";
    }
    void shareReportCreditsIncome()
    {
        QFETCH(QString, path);
        QFETCH(QString, idKey);
        QFETCH(QString, kind);
        const QString token = login(QStringLiteral("13800000000"), QStringLiteral("123456"));
        const QJsonObject before =
            post(QStringLiteral("api/member/getMemberInfo"), {{"token", token}}).data();

        // The pre-report is recorded but pays nothing.
        QCOMPARE(post(QStringLiteral("api/app/beforeAddShare"),
                      {{"contentId", "12"}, {"appId", "wx1"}, {"platform", "4"}, {"type", "1"},
                       {"token", token}})
                     .code(),
                 0);
        // The pre-report only adds to preReports. The emptiness check on shares further down shows
        // that it was not also counted as a share.
        QCOMPARE(m_server->shares()->preReports().size(), 1);

        // Refused reports credit nothing: a stale token, a bad platform, a missing item.
        Params params{{"platform", "4"}, {"token", "stale"}};
        // Parameters are ordered with the id first when there is one, then platform, then token.
        // So token is always last, and platform sits at index 1 with an id or at index 0 without
        // one.
        if (!idKey.isEmpty())
            params.prepend({idKey, "12"});
        // A stale token is refused with -126 even though the other values are valid.
        QCOMPARE(post(path, params).code(), -126);
        // From here on the token is real. Platform 9 is refused with code 1, and platform is then
        // set back to 4.
        params.last().second = token;
        params[idKey.isEmpty() ? 0 : 1].second = QStringLiteral("9");
        QCOMPARE(post(path, params).code(), 1);
        params[idKey.isEmpty() ? 0 : 1].second = QStringLiteral("4");
        // An empty item id is refused with code 1, and the id 12 is put back so that the final
        // parameters are all valid.
        if (!idKey.isEmpty()) {
            params[0].second = QString();
            QCOMPARE(post(path, params).code(), 1);
            params[0].second = QStringLiteral("12");
        }
        // None of the refused attempts may have left a share behind.
        QVERIFY(m_server->shares()->shares().isEmpty());

        const Answer answer = post(path, params);
        QCOMPARE(answer.code(), 0);
        const qint64 reward = m_server->shares()->reward(kind);
        QVERIFY(reward > 0);
        // The answer's income must be the paid reward as formatMoney renders it.
        QCOMPARE(answer.data().value("income").toString(), SandboxMembers::formatMoney(reward));
        const QList<SandboxShare> shares = m_server->shares()->shares();
        QCOMPARE(shares.size(), 1);
        QCOMPARE(shares.first().path, path);
        QCOMPARE(shares.first().memberId, QStringLiteral("100001"));
        QCOMPARE(shares.first().itemId, idKey.isEmpty() ? QString() : QStringLiteral("12"));
        QCOMPARE(shares.first().platform, 4);

        const QJsonObject after =
            post(QStringLiteral("api/member/getMemberInfo"), {{"token", token}}).data();
        // Balances may come back as text or as numbers, and both are turned into whole cents with
        // rounding. For example, "1.30" and 1.3 both give 130, so the difference can be compared
        // exactly with the integer reward.
        const auto cents = [](const QJsonValue& v) {
            return qRound64((v.isString() ? v.toString().toDouble() : v.toDouble()) * 100);
        };
        for (const char* key : {"money", "amountMoney", "canCash", "todayIncome"})
            QVERIFY2(cents(after.value(key)) - cents(before.value(key)) == reward, key);
        // yesterdayIncome stays the same, so the credit lands only in today's figures and the
        // totals.
        QCOMPARE(after.value("yesterdayIncome"), before.value("yesterdayIncome"));
    }

    void systemSheetKeysAreRecorded()
    {
        const QString token = login(QStringLiteral("13800000000"), QStringLiteral("123456"));
        // The article report passes its key under the parameter name platdormString and the invite
        // under platformString. Both must appear as platformString on the recorded shares, in the
        // order they were posted.
        post(QStringLiteral("api/content/addShare"),
             {{"contentId", "5"}, {"platform", "4"},
              {"platdormString", "com.tencent.xin.sharetimeline"}, {"token", token}});
        post(QStringLiteral("api/member/shareInvite"),
             {{"platform", "1"}, {"platformString", "com.tencent.mqq.ShareExtension"},
              {"token", token}});
        const QList<SandboxShare> shares = m_server->shares()->shares();
        QCOMPARE(shares.size(), 2);
        QCOMPARE(shares.at(0).platformString, QStringLiteral("com.tencent.xin.sharetimeline"));
        QCOMPARE(shares.at(1).platformString, QStringLiteral("com.tencent.mqq.ShareExtension"));
    }

    void logMasksSecrets()
    {
        // Every key listed here must read *** in the log. telephone is left in clear and is
        // checked as the unmasked control.
        const QStringList secretKeys{"password", "oldPassword", "newPassword", "verifyCode",
                                     "captcha", "token", "idcard", "contacts"};
        Params params{{"telephone", "13800000000"}};
        for (const QString& key : secretKeys)
            params.append({key, "SECRET-" + key});
        // The same parameters go once as a POST body and once as a GET query, so masking is
        // checked for both ways of sending.
        post(QStringLiteral("api/member/login"), params);
        get(QStringLiteral("api/member/getVerifyCode"), params);

        // The multipart body is built by hand with the file part before the token part. The token
        // must still be found among the parsed fields, and the file must be kept separately with
        // its bytes intact.
        QHttpMultiPart multipart(QHttpMultiPart::FormDataType);
        QHttpPart tokenPart;
        tokenPart.setHeader(QNetworkRequest::ContentDispositionHeader,
                            QStringLiteral("form-data; name=\"token\""));
        tokenPart.setBody("SECRET-multipart");
        QHttpPart filePart;
        filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"file\"; filename=\"avatar\""));
        filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
        filePart.setBody("JPEGDATA");
        multipart.append(filePart);
        multipart.append(tokenPart);
        wait(m_network.post(QNetworkRequest(url(QStringLiteral("api/member/uploadMemberAvatar"))),
                            &multipart));
        // The recorded request keeps the real token value and the uploaded file, unlike the log
        // line for the same request.
        const SandboxRequest upload = m_server->requests().last();
        QCOMPARE(upload.value("token"), QStringLiteral("SECRET-multipart"));
        QCOMPARE(upload.files.size(), 1);
        QCOMPARE(upload.files.first().data, QByteArray("JPEGDATA"));

        const QStringList lines = m_server->log()->lines();
        // There are exactly three log lines: the login, the verify-code request and the upload.
        // Each is one JSON object with a method, a path under api/ and params in which token is
        // masked, the multipart token included.
        QCOMPARE(lines.size(), 3);
        for (const QString& line : lines) {
            QVERIFY2(!line.contains("SECRET"), qPrintable(line));
            const QJsonObject entry = QJsonDocument::fromJson(line.toUtf8()).object();
            QVERIFY(!entry.value("method").toString().isEmpty());
            QVERIFY(entry.value("path").toString().startsWith("api/"));
            QCOMPARE(entry.value("params").toObject().value("token").toString(),
                     QStringLiteral("***"));
        }
        const QJsonObject first = QJsonDocument::fromJson(lines.first().toUtf8()).object();
        QCOMPARE(first.value("params").toObject().value("telephone").toString(),
                 QStringLiteral("13800000000"));
        for (const QString& key : secretKeys)
            QCOMPARE(first.value("params").toObject().value(key).toString(), QStringLiteral("***"));
        // The requests themselves keep the real values for tests.
        QCOMPARE(m_server->requests().first().value("password"), QStringLiteral("SECRET-password"));
    }

    // Each row gives a page and a text it must contain, mostly an in-app command link. An empty
    // command is contained in any page, which leaves only the template checks for that row.
    void pages_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("command");
        QTest::newRow("article") << "h5/article.html" << "task?target=ShareUrl&id=12";
        QTest::newRow("task") << "h5/task.html" << "task?target=Login";
        QTest::newRow("task detail") << "h5/task_detail.html" << "task?target=Back";
        QTest::newRow("second article") << "h5/article_13.html" << "task?target=Jump&value=text_detail&contentId=12";
        QTest::newRow("third article") << "h5/article_14.html" << "task?target=Jump&value=me_sonplan";
        // A frame from the other origin, whose links aim commands at the whole page.
        QTest::newRow("article with a foreign frame") << "h5/article_15.html" << "src=\"http://127.0.0.2:";
        QTest::newRow("the foreign frame") << "h5/partner.html" << "target=\"_top\" href=\"http://127.0.0.1:";
        QTest::newRow("app found") << "h5/app_ok.html" << "task?target=Back";
        QTest::newRow("app missing") << "h5/app_missing.html" << "task?target=Back";
        QTest::newRow("withdrawal") << "h5/cash.html" << "view?target=showRecord&alert=";
        QTest::newRow("school") << "h5/school.html" << "task?target=Jump&value=text_list";
        QTest::newRow("notice") << "h5/notice.html" << "";
        QTest::newRow("agreement") << "h5/regProtocol.html" << "";
        QTest::newRow("about") << "h5/about.html" << "";
        QTest::newRow("invite") << "h5/invite.html" << "";
    }
    void pages()
    {
        QFETCH(QString, path);
        QFETCH(QString, command);
        const Answer answer = get(path);
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.contentType.startsWith("text/html"));
        const QString page = QString::fromUtf8(answer.body);
        // A served page must declare UTF-8, contain no unreplaced {{ placeholder and have a
        // non-empty title.
        QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(!page.contains(QStringLiteral("{{")));
        QVERIFY(!page.contains(QStringLiteral("<title></title>")));
        QVERIFY(page.contains(command));
    }

    // The mission page offers every page command, so each can be tried in the running app.
    void missionPageOffersEveryCommand()
    {
        const QString page = QString::fromUtf8(get(QStringLiteral("h5/task.html")).body);
        for (const char* command : {"Login", "Pasteboard", "Open&", "ShareUrl", "Alert", "Refresh",
                                    "TryOpen", "CheckRuning", "downloadImage", "Jump&value=text_detail"})
            QVERIFY2(page.contains(QStringLiteral("task?target=") + QLatin1String(command)), command);
        // The detail page only has to offer Back. The jump targets below are looked up in the
        // mission page text.
        const QString detail = QString::fromUtf8(get(QStringLiteral("h5/task_detail.html")).body);
        QVERIFY(detail.contains(QStringLiteral("task?target=Back")));
        for (const char* target : {"me_info", "me_check", "me_earnpk", "me_school", "me_sonplan",
                                   "me_sonwakeup", "me_moneylist", "me_connectus", "me_tem", "text_list"})
            QVERIFY2(page.contains(QStringLiteral("task?target=Jump&value=") + QLatin1String(target)), target);
    }

    void articles()
    {
        const Answer found = get(QStringLiteral("api/content/getContentDetail"), {{"contentId", "12"}});
        QCOMPARE(found.code(), 0);
        QCOMPARE(found.data().value("id").toInt(), 12);
        QCOMPARE(found.data().value("url").toString(), m_server->baseText() + "/h5/article.html");
        QVERIFY(!found.data().value("shareConfig").toArray().isEmpty());
        // containsNull runs over the whole answer, so no field of the detail may be JSON null.
        QVERIFY(!containsNull(found.json()));
        // Every article's page is served.
        for (const QJsonValue& article : m_server->articles()->articles()) {
            // An article's url is absolute. Its path without the leading slash is the relative
            // form that get expects.
            const QString path = QUrl(article["url"].toString()).path().mid(1);
            QCOMPARE(get(path).status, 200);
        }
        // An unknown article id answers with code 1 and the not-found message instead of an HTTP
        // error.
        const Answer missing = get(QStringLiteral("api/content/getContentDetail"), {{"contentId", "999"}});
        QCOMPARE(missing.code(), 1);
        QCOMPARE(missing.message(), QStringLiteral("文章不存在"));
    }

    // Unknown pages answer HTTP 404, as does an encoded ../ path that leads out of the pages. An
    // unknown API endpoint answers HTTP 200 and carries 404 as its envelope code. No answer may
    // mention apiUrl.
    void unknownAddresses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown page") << "h5/nothing.html" << 404;
        QTest::newRow("path outside the pages") << "h5/..%2Ffixtures%2Fstart.json.html" << 404;
        QTest::newRow("unknown endpoint") << "api/nothing/here" << 200;
    }
    void unknownAddresses()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const Answer answer = get(path);
        QCOMPARE(answer.status, status);
        QVERIFY(!answer.body.contains("apiUrl"));
        if (path.startsWith("api/"))
            QCOMPARE(answer.code(), 404);
    }

    void generatedImages()
    {
        // The invite poster is generated on request as a PNG that is taller than it is wide.
        const Answer answer = get(QStringLiteral("img/poster_invite.png"));
        QCOMPARE(answer.contentType, QByteArray("image/png"));
        const QImage image = QImage::fromData(answer.body, "PNG");
        QVERIFY(!image.isNull());
        QVERIFY(image.height() > image.width());
    }

    void routesCanBeReplacedAndRestored()
    {
        // setRoute is given the path with a leading slash, while resetRoute and requests are given
        // it without one, and all three are used here for the same route.
        m_server->setRoute(QStringLiteral("/api/app/start"), [](const SandboxRequest&) {
            return SandboxReply::fail(7, QStringLiteral("维护中"));
        });
        QCOMPARE(post(QStringLiteral("api/app/start")).message(), QStringLiteral("维护中"));
        m_server->resetRoute(QStringLiteral("api/app/start"));
        QCOMPARE(post(QStringLiteral("api/app/start")).code(), 0);
        // Both calls are recorded under the route, the one answered by the replacement and the one
        // answered after the restore.
        QCOMPARE(m_server->requests(QStringLiteral("api/app/start")).size(), 2);
    }
};

QTEST_GUILESS_MAIN(SandboxSharesTest)
#include "tst_sandbox_shares.moc"

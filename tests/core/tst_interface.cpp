/*
 * Tests the request layer end to end against a local HTTP double called `service`. Each test sends
 * through Interface::request, upload or multiUpload, or calls an ApiSessionClient helper directly.
 * It then checks two things: what the double recorded (method, path, parameters, parts) and what
 * the handler received, captured by a HandlerRecorder. The tests also change app-wide objects such
 * as the base URL, time-out, API URL, bundle identifier, location and log filters. Answers arrive
 * through the event loop, so checks wait on the recorder or on QTRY macros. Several tests assert
 * that no callback runs inside the request call itself.
 */
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/LogCategories.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "platform/BundleInfo.h"
#include "ui/Overlays.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTest>

// QTest runs each private slot as a test function. A slot named with the suffix _data supplies the
// rows for the slot of the same name without it.
class InterfaceTest : public ServiceDoubleTest
{
    Q_OBJECT

    void setApiUrl(const QString& apiUrl)
    {
        // Copies the whole configuration, changes only apiUrl and writes it back, so every other
        // configuration field keeps its current value.
        AppConfig config = ConfigManger::manger()->config();
        config.apiUrl = apiUrl;
        ConfigManger::manger()->setConfig(config);
    }

private slots:
    void urlRule_data()
    {
        QTest::addColumn<QString>("apiUrl"); // "<double>" stands for the double's address
        QTest::addColumn<bool>("inHouse");
        QTest::addColumn<QString>("path");
        // A null QString makes urlRule skip setApiUrl entirely, so the path comes from the base
        // URL. The base URL is the double's URL resolved with "v1/", giving "/v1/", and
        // "api/app/start" then lands at "/v1/api/app/start".
        QTest::newRow("no configuration: relative to the base") << QString() << false << "/v1/api/app/start";
        QTest::newRow("API URL") << "<double>" << false << "/api/app/start";
        // The app asks for "//api/app/start"; Qt's HTTP layer sends it on the wire as "/api/...".
        QTest::newRow("API URL ending in / doubles it") << "<double>/" << false << "//api/app/start";
        // An empty string is not null, so setApiUrl("") does run. The expected path then sits at
        // the host root, without the "v1/" of the base URL.
        QTest::newRow("empty API URL: host root") << "" << false << "/api/app/start";
        // This API URL points at port 1, but the expected port is the double's. Passing therefore
        // shows the in-house bundle ignored the API URL and used the base URL.
        QTest::newRow("inHouse ignores the API URL") << "http://127.0.0.1:1" << true << "/v1/api/app/start";
    }
    void urlRule()
    {
        QFETCH(QString, apiUrl);
        QFETCH(bool, inHouse);
        QFETCH(QString, path);
        // setBaseUrl returns whether the URL was accepted, as plainHttpOnlyOnLoopback checks.
        // Wrapping it in QVERIFY stops the row if the double's URL were refused.
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(service->url().resolved(QUrl("v1/"))));
        if (!apiUrl.isNull()) {
            // Drops the trailing slash of the double's URL. "<double>" then expands to scheme,
            // host and port only, and "<double>/" adds back exactly one slash.
            QString doubleUrl = service->url().toString();
            doubleUrl.chop(1);
            setApiUrl(apiUrl.replace("<double>", doubleUrl));
        }
        // Changing the current bundle identifier is how the row switches the app into its in-house
        // mode.
        if (inHouse) {
            BundleInfo info = BundleInfo::current();
            info.bundleIdentifier = "com.plumHollow.Yarrowlet.inHouse";
            BundleInfo::setCurrent(info);
        }
        HandlerRecorder recorder;
        QNetworkReply* reply = Interface::request("api/app/start", Interface::Method::POST, {}, this, recorder.handler());
        QVERIFY(reply);
        // Reads the URL the returned reply was built with, before anything has reached the double.
        QCOMPARE(reply->url().path(), path);
        QCOMPARE(reply->url().port(), int(service->port()));
        QVERIFY(recorder.waitForCalls());
        QCOMPARE(service->requests().size(), 1);
        // Compares through ServiceDouble::matchKey rather than raw paths. The double may receive a
        // different spelling of the path than the reply URL holds, as in the doubled-slash row.
        QCOMPARE(ServiceDouble::matchKey(service->requests().first().path),
                 ServiceDouble::matchKey(path));
        // The default of -1 keeps a missing "code" from passing as 0.
        QCOMPARE(recorder.object().value("code").toInt(-1), 0);
        QVERIFY(!recorder.error);
    }

    // Checks that the common parameters overwrite caller values. The caller's "version" and "dtu"
    // are replaced by the configured values, while caller-only keys such as "token" and "n" go
    // through unchanged.
    void commonParametersReplaceTheCallers()
    {
        ConfigManger::manger()->setUUID("DEVICE-1");
        HandlerRecorder recorder;
        Interface::request("api/member/login", Interface::Method::POST,
                           {{"token", "t+1 &x=y"}, {"version", "9"}, {"dtu", "999"}, {"n", 2.5}},
                           this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        const RecordedRequest r = service->requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        // Key order is part of the contract. Replaced keys keep the caller's position, and keys
        // the caller did not give (OSVersion, deviceCode) follow after all of them.
        QCOMPARE(r.keys(), QStringList({"token", "version", "dtu", "n", "OSVersion", "deviceCode"}));
        QCOMPARE(r.parameter("token"), QString("t+1 &x=y"));
        // Checks the raw body, not just the decoded value. "+" becomes %2B, the blank %20, "&" %26
        // and "=" %3D, so the value cannot split into extra pairs.
        QVERIFY(r.body.contains("t%2B1%20%26x%3Dy"));
        QCOMPARE(r.parameter("version"), ConfigManger::manger()->AKU());
        QCOMPARE(r.parameter("dtu"), ConfigManger::manger()->channel());
        // A double parameter is sent in its shortest text form, here "2.5".
        QCOMPARE(r.parameter("n"), QString("2.5"));
        QCOMPARE(r.parameter("OSVersion"), BundleInfo::current().systemVersion);
        QCOMPARE(r.parameter("deviceCode"), QString("DEVICE-1"));
        // With a device identifier set, the request raises no alert; compare
        // noDeviceIdentifierAlertsAndLeavesItOut.
        QCOMPARE(Overlays::shared()->alertCount(), 0);
    }

    // The form body byte for byte: UTF-8, percent-encoded (upper-case hex), only letters,
    // digits and "-._~" left as they are; a null value sends the bare key.
    void formEncoding_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("body");
        // Every character in the key and value is in the unreserved set, so the pair goes out
        // unchanged.
        QTest::newRow("unreserved") << "a-Z_0.~" << QVariant("Az09-._~") << QByteArray("a-Z_0.~=Az09-._~");
        // "%" itself is encoded (%25), so a value that already looks percent-encoded is not passed
        // through.
        QTest::newRow("reserved and blank") << "k=&" << QVariant("t+1 &x=y/%") << QByteArray("k%3D%26=t%2B1%20%26x%3Dy%2F%25");
        QTest::newRow("Chinese after ASCII") << "名" << QVariant("ab张三") << QByteArray("%E5%90%8D=ab%E5%BC%A0%E4%B8%89");
        // The bytes form one character above U+FFFF, held as a surrogate pair in QString. It must
        // come out as a single four-byte UTF-8 sequence, each byte percent-encoded.
        QTest::newRow("outside the BMP") << "e" << QVariant(QString::fromUtf8("x\xF0\x9F\x98\x80y"))
                                         << QByteArray("e=x%F0%9F%98%80y");
        // An empty text still gets "=", which tells it apart from the null rows below that send
        // the key alone.
        QTest::newRow("empty text") << "e" << QVariant(QString("")) << QByteArray("e=");
        QTest::newRow("null text") << "n" << QVariant(QString()) << QByteArray("n");
        QTest::newRow("no value") << "n" << QVariant() << QByteArray("n");
        QTest::newRow("negative int") << "i" << QVariant(-42) << QByteArray("i=-42");
        // Written as minus the maximum, minus 1, because the literal 9223372036854775808 does not
        // fit a signed 64-bit integer. The value is the smallest qint64.
        QTest::newRow("64-bit") << "i" << QVariant(Q_INT64_C(-9223372036854775807) - 1)
                                << QByteArray("i=-9223372036854775808");
        // The largest quint64 must print in full, not wrap to a negative number.
        QTest::newRow("unsigned 64-bit") << "u" << QVariant(Q_UINT64_C(18446744073709551615))
                                         << QByteArray("u=18446744073709551615");
        // A bool true is sent as "1", not as "true".
        QTest::newRow("bool") << "b" << QVariant(true) << QByteArray("b=1");
        QTest::newRow("double") << "d" << QVariant(0.1) << QByteArray("d=0.1");
        // A QByteArray value is taken as UTF-8 bytes and encoded byte for byte, giving the same
        // text as the equivalent QString.
        QTest::newRow("bytes as UTF-8") << "y" << QVariant(QByteArray("\xE4\xB8\x80")) << QByteArray("y=%E4%B8%80");
    }
    void formEncoding()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, body);
        // Each row is checked alone and then followed by another pair, which shows pairs are
        // joined by "&" with nothing trailing.
        QCOMPARE(ApiSessionClient::formEncode({{key, value}}), body);
        QCOMPARE(ApiSessionClient::formEncode({{key, value}, {"z", 1}}), body + "&z=1");
        // Texts that outgrow the room guessed for them (non-ASCII) with more pairs after them.
        QCOMPARE(ApiSessionClient::formEncode({{"张", "三"}, {key, value}, {"甲", "字"}, {"x", "y"}}),
                 "%E5%BC%A0=%E4%B8%89&" + body + "&%E7%94%B2=%E5%AD%97&x=y");
    }

    // For GET, parameters go into the query string and the body stays empty. The caller's keys
    // keep their order ahead of the common ones.
    void getSendsParametersAsQuery()
    {
        HandlerRecorder recorder;
        Interface::request("api/content/list", Interface::Method::GET, {{"page", 2}, {"q", "a+b"}},
                           this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        const RecordedRequest r = service->requests().first();
        QCOMPARE(r.method, QByteArray("GET"));
        QVERIFY(r.body.isEmpty());
        QCOMPARE(r.keys().mid(0, 2), QStringList({"page", "q"}));
        QCOMPARE(r.parameter("q"), QString("a+b"));
        // The identifier made on first use is the one sent.
        QCOMPARE(r.parameter("deviceCode"), Utilities::getDeviceId());
    }

    // With no device identifier available, the request is still sent. It only omits deviceCode and
    // raises an alert.
    void noDeviceIdentifierAlertsAndLeavesItOut()
    {
        Utilities::setDeviceIdUnavailableForTests(true);
        HandlerRecorder recorder;
        Interface::request("api/app/start", Interface::Method::POST, {}, this, recorder.handler());
        // Checked before any waiting, so the alert is raised during the request call itself, not
        // when the answer arrives.
        QCOMPARE(Overlays::shared()->alertMessage(), QString("设备ID为空"));
        QCOMPARE(Overlays::shared()->alertButtons(), QStringList({"完成"}));
        QVERIFY(recorder.waitForCalls());
        QVERIFY(!service->requests().first().hasParameter("deviceCode"));
    }

    // The first request goes out before any location is set and must carry neither coordinate.
    void locationOnlyAfterAFix()
    {
        HandlerRecorder first;
        Interface::request("a", Interface::Method::POST, {}, this, first.handler());
        QVERIFY(first.waitForCalls());
        QVERIFY(!service->requests().at(0).hasParameter("lon"));
        QVERIFY(!service->requests().at(0).hasParameter("lat"));

        // QGeoCoordinate takes latitude first. The request, however, sends "lon" before "lat" as
        // the last two keys, so 116.404 is lon and 39.915 is lat.
        ConfigManger::manger()->setLocation(QGeoCoordinate(39.915, 116.404));
        HandlerRecorder second;
        Interface::request("a", Interface::Method::POST, {}, this, second.handler());
        QVERIFY(second.waitForCalls());
        const RecordedRequest r = service->requests().at(1);
        // Takes the last two keys, so the coordinates follow every other common parameter.
        QCOMPARE(r.keys().mid(r.keys().size() - 2), QStringList({"lon", "lat"}));
        QCOMPARE(r.parameter("lon").toDouble(), 116.404);
        QCOMPARE(r.parameter("lat").toDouble(), 39.915);
    }

    // The login-expired code -126 must be recognised both as a JSON number and as a JSON string,
    // for both methods.
    void loginExpired_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QJsonValue>("code");
        QTest::newRow("GET number") << int(Interface::Method::GET) << QJsonValue(-126);
        QTest::newRow("GET text") << int(Interface::Method::GET) << QJsonValue("-126");
        QTest::newRow("POST number") << int(Interface::Method::POST) << QJsonValue(-126);
        QTest::newRow("POST text") << int(Interface::Method::POST) << QJsonValue("-126");
    }
    void loginExpired()
    {
        QFETCH(int, method);
        QFETCH(QJsonValue, code);
        // Auto-login starts on so the test can see the expired answer turn it off.
        UserManger::manger()->setAutoLogin(true);
        int loginFailed = 0;
        // Counts "login_failed" notifications. The count must reach exactly 1 per expired answer.
        NotificationCenter::defaultCenter()->addObserver("login_failed", this,
                                                        [&](const QVariant&) { ++loginFailed; });
        service->setAnswer("api/member/info", ScriptedAnswer::envelope(code, "登录已过期"));
        bool loggedInWhenHandled = true;
        HandlerRecorder recorder;
        auto record = recorder.handler();
        int finished = 0;
        int handledBeforeFinished = -1;
        Interface::request("api/member/info", Interface::Method(method), {{"token", "t"}},
                           this, [&](const QJsonValue& answer, const Error& error) {
                               loggedInWhenHandled = UserManger::manger()->isAutoLogin();
                               record(answer, error);
                           },
                           [&] {
                               ++finished;
                               handledBeforeFinished = recorder.calls;
                           });
        // Whether or not the handler runs, the request reports its end once.
        QTRY_COMPARE(finished, 1);
        QTRY_COMPARE(loginFailed, 1);
        QVERIFY(!UserManger::manger()->isAutoLogin());
        // GET and POST differ here. For GET the handler never runs. For POST it runs once before
        // finished, already logged out, and receives the server's envelope with its message.
        if (Interface::Method(method) == Interface::Method::GET) {
            // A later request's answer shows the expired one was long handled.
            HandlerRecorder later;
            // Handlers run in arrival order, so once this later GET is handled, the expired one
            // has been fully processed. A count of 0 then means its handler was skipped, not
            // merely late.
            Interface::request("other", Interface::Method::GET, {}, this, later.handler());
            QVERIFY(later.waitForCalls());
            QCOMPARE(recorder.calls, 0);
        } else {
            QCOMPARE(handledBeforeFinished, 1);
            QCOMPARE(recorder.calls, 1);
            QVERIFY(!loggedInWhenHandled);
            QCOMPARE(recorder.object().value("message").toString(), QString("登录已过期"));
        }
    }

    // Method value 2 is neither GET nor POST. The call returns no reply, sends nothing and logs
    // the parameters. finished is posted to the event loop rather than called directly.
    void otherMethodSendsNothing()
    {
        LogCapture log;
        HandlerRecorder recorder;
        int finished = 0;
        QNetworkReply* reply = Interface::request("api/x", Interface::Method(2), {}, this,
                                                  recorder.handler(), [&] { ++finished; });
        // Capture stops right after the call, so only lines logged synchronously by the request
        // are kept.
        log.stop();
        QVERIFY(!reply);
        QCOMPARE(finished, 0); // never inside the call
        // Posted events are delivered first, then the rest of the queue. This gives the deferred
        // finished its turn.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished, 1);
        QVERIFY(log.messages().last().contains("\nparams = "));
        HandlerRecorder later;
        Interface::request("api/y", Interface::Method::GET, {}, this, later.handler());
        QVERIFY(later.waitForCalls());
        // The double holds a single request, the later GET, so the odd method never reached the
        // wire. The handler was also never called.
        QCOMPARE(service->requests().size(), 1);
        QCOMPARE(service->requests().first().path, QString("/api/y"));
        QCOMPARE(recorder.calls, 0);
    }

    // A request bound to a context that is destroyed before the answer runs neither its
    // handler nor finished; an unbound one (null context) runs both.
    void contextGoneFirst_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("GET") << "GET";
        QTest::newRow("POST") << "POST";
        QTest::newRow("upload") << "upload";
        QTest::newRow("multiUpload") << "multiUpload";
    }
    void contextGoneFirst()
    {
        QFETCH(QString, road);
        // Every answer is delayed by 200, which leaves time to delete the context while both
        // requests are in flight.
        service->setDefaultAnswer(ScriptedAnswer::envelope(0).delayed(200));
        // Sends one request down the road chosen by the row and returns its reply. The finished
        // callback captures the caller's counter by reference.
        auto send = [&](const QObject* context, HandlerRecorder& recorder, int& finished) {
            auto done = [&finished] { ++finished; };
            if (road == "GET")
                return Interface::request("api/x", Interface::Method::GET, {}, context, recorder.handler(), done);
            if (road == "POST")
                return Interface::request("api/x", Interface::Method::POST, {}, context, recorder.handler(), done);
            if (road == "upload")
                return Interface::upload("api/x", {{"file", QByteArray("A")}}, context, recorder.handler(), done);
            // The multiUpload road sends no parameters and no items, which is enough to test
            // delivery.
            return Interface::multiUpload("api/x", {}, {}, context, recorder.handler(), done);
        };
        auto* screen = new QObject;
        HandlerRecorder bound, unbound;
        int boundFinished = 0, unboundFinished = 0;
        // QPointer becomes null when the reply is deleted, which lets the test see the bound reply
        // being released.
        QPointer<QNetworkReply> boundReply = send(screen, bound, boundFinished);
        send(nullptr, unbound, unboundFinished);
        QVERIFY(boundReply);
        // Waiting until the double has both requests makes the deletion below happen after sending
        // and before the delayed answers.
        QTRY_COMPARE(service->requests().size(), 2);
        // From here only the request with a null context has a live receiver.
        delete screen;
        QVERIFY(unbound.waitForCalls());
        QTRY_COMPARE(unboundFinished, 1);
        // The bound reply is released once its answer has been delivered, and dropped.
        QTRY_VERIFY(!boundReply);
        QCOMPARE(bound.calls, 0);
        QCOMPARE(boundFinished, 0);
    }

    // A handler that closes its own screen: finished, bound to that screen, does not run.
    void handlerDestroyingItsContextSkipsFinished()
    {
        // The handler deletes its own context. finished is bound to the same context and must then
        // be skipped.
        auto* screen = new QObject;
        // Tracks whether the screen was actually destroyed by the handler.
        QPointer<QObject> watch(screen);
        int finished = 0;
        bool handled = false;
        Interface::request("api/x", Interface::Method::POST, {}, screen,
                           [&](const QJsonValue&, const Error&) {
                               handled = true;
                               delete screen;
                           },
                           [&] { ++finished; });
        QTRY_VERIFY(handled);
        QVERIFY(!watch);
        // Delivers anything queued, so a deferred finished would have run by the next check.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(finished, 0);
    }

    void failures_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<int>("kind");
        // Body is not JSON, with an accepted content type: a decoding failure.
        QTest::newRow("not JSON") << int(Interface::Method::POST)
                                  << ScriptedAnswer::raw("<html>hi</html>", "text/html")
                                  << int(Error::Decoding);
        // Valid JSON under a content type outside the accepted list fails on the type, before
        // decoding.
        QTest::newRow("refused content type") << int(Interface::Method::GET)
                                              << ScriptedAnswer::raw("{\"code\":0}", "image/png")
                                              << int(Error::ContentType);
        // A missing content type counts as refused even though the body is valid JSON.
        QTest::newRow("no content type") << int(Interface::Method::POST)
                                         << ScriptedAnswer::raw("{\"code\":0}", "")
                                         << int(Error::ContentType);
        // An empty body under an accepted type is a decoding failure.
        QTest::newRow("empty body") << int(Interface::Method::POST)
                                    << ScriptedAnswer::raw("", "application/json")
                                    << int(Error::Decoding);
        QTest::newRow("500") << int(Interface::Method::GET) << ScriptedAnswer::httpError(500)
                             << int(Error::HttpStatus);
        QTest::newRow("404") << int(Interface::Method::POST) << ScriptedAnswer::httpError(404)
                             << int(Error::HttpStatus);
        // The double never answers, so only the short time-out set in failures ends the request.
        QTest::newRow("time-out") << int(Interface::Method::POST) << ScriptedAnswer::silent()
                                  << int(Error::Timeout);
    }
    void failures()
    {
        QFETCH(int, method);
        QFETCH(ScriptedAnswer, answer);
        QFETCH(int, kind);
        // A short time-out keeps the silent row quick. Other rows fail long before it is due.
        ApiSessionClient::sharedClient()->setTimeout(300);
        service->setDefaultAnswer(answer);
        HandlerRecorder recorder;
        QVERIFY(Interface::request("api/app/start", Interface::Method(method), {}, this, recorder.handler()));
        QVERIFY(recorder.waitForCalls());
        QCOMPARE(int(recorder.error.kind), kind);
        // On every failure kind, the handler gets an undefined answer rather than a partial or
        // default value.
        QVERIFY(recorder.answer.isUndefined());
        // After queued deliveries drain, the count is still 1: a failed request is not reported a
        // second time.
        flushQueuedDeliveries();
        QCOMPARE(recorder.calls, 1);
    }

    // The media type decides, in any case, with parameters and blanks around it ignored.
    void contentTypes_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("json") << QByteArray("application/json") << true;
        QTest::newRow("with charset") << QByteArray("application/json; charset=utf-8") << true;
        QTest::newRow("upper case") << QByteArray("Text/JavaScript") << true;
        QTest::newRow("blanks") << QByteArray(" text/plain ;x=1") << true;
        // text/html is on the accepted list, so an HTML-labelled JSON body decodes normally.
        QTest::newRow("html") << QByteArray("text/html") << true;
        QTest::newRow("text/json") << QByteArray("text/json") << true;
        // The media type must match whole. "application/jsonp" is not accepted as a longer form of
        // application/json.
        QTest::newRow("longer type") << QByteArray("application/jsonp") << false;
        // The rule does not match by prefix either: "text/htm" is refused.
        QTest::newRow("shorter type") << QByteArray("text/htm") << false;
        // The media type is the part before the first ";", which here is empty, so the row is
        // refused.
        QTest::newRow("parameter only") << QByteArray(";application/json") << false;
    }
    void contentTypes()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(bool, accepted);
        // Only the content type varies. The body is always valid JSON with code 0.
        service->setDefaultAnswer(ScriptedAnswer::raw("{\"code\":0}", contentType));
        HandlerRecorder recorder;
        Interface::request("api/app/start", Interface::Method::POST, {}, this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        if (accepted)
            QCOMPARE(recorder.error.kind, Error::None);
        else
            QCOMPARE(recorder.error.kind, Error::ContentType);
    }

    // A path asked for before goes to the new base URL once the base URL changes.
    void changedBaseUrlTakesEffect()
    {
        // The first request goes to the original double under its current base URL.
        HandlerRecorder first;
        Interface::request("api/app/start", Interface::Method::POST, {}, this, first.handler());
        QVERIFY(first.waitForCalls());
        ServiceDouble other;
        QVERIFY(other.start());
        // Points the app at the second double. The same path must then reach only the new host.
        other.pointAppAt();
        HandlerRecorder second;
        Interface::request("api/app/start", Interface::Method::POST, {}, this, second.handler());
        QVERIFY(second.waitForCalls());
        // Each double saw exactly one request, so the second request did not reuse the earlier
        // URL.
        QCOMPARE(service->requests().size(), 1);
        QCOMPARE(other.requests().size(), 1);
    }

    // Redirects stay inside the first URL's origin; anything else is a transfer failure and
    // nothing is sent to the target.
    void redirects_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("target"); // "<self>": this double, "<other>": another one
        QTest::addColumn<bool>("followed");
        QTest::newRow("302 same origin") << int(Interface::Method::GET) << 302 << "<self>/api/moved" << true;
        QTest::newRow("307 same origin") << int(Interface::Method::POST) << 307 << "<self>/api/moved" << true;
        // A relative Location is resolved against the requesting URL, so it stays in the same
        // origin.
        QTest::newRow("302 relative") << int(Interface::Method::GET) << 302 << "/api/moved" << true;
        QTest::newRow("302 other port") << int(Interface::Method::GET) << 302 << "<other>/api/moved" << false;
        QTest::newRow("307 other port") << int(Interface::Method::POST) << 307 << "<other>/api/moved" << false;
        // A 302 to another origin after a POST is refused just like the GET case.
        QTest::newRow("302 POST other port") << int(Interface::Method::POST) << 302 << "<other>/api/moved" << false;
        QTest::newRow("307 plain http elsewhere")
            << int(Interface::Method::POST) << 307 << "http://api.example.com/api/moved" << false;
        // Same host and port but a different scheme is a different origin.
        QTest::newRow("302 https on the same host")
            << int(Interface::Method::GET) << 302 << "<https>/api/moved" << false;
        QTest::newRow("307 localhost for 127.0.0.1")
            << int(Interface::Method::POST) << 307 << "<localhost>/api/moved" << false;
    }
    void redirects()
    {
        QFETCH(int, method);
        QFETCH(int, status);
        QFETCH(QString, target);
        QFETCH(bool, followed);
        ServiceDouble other;
        QVERIFY(other.start());
        other.setDefaultAnswer(ScriptedAnswer::envelope(0, "elsewhere"));
        const QString port = QString::number(service->port());
        // Each placeholder expands to a concrete URL. <self>, <https> and <localhost> reuse this
        // double's port, and <other> the second double's.
        target.replace("<self>", "http://127.0.0.1:" + port)
            .replace("<other>", "http://127.0.0.1:" + QString::number(other.port()))
            .replace("<https>", "https://127.0.0.1:" + port)
            .replace("<localhost>", "http://localhost:" + port);
        // Redirect header values are bytes, so the expanded target goes out as Latin-1.
        service->setAnswer("api/member/login", ScriptedAnswer::redirect(status, target.toLatin1()));
        service->setAnswer("api/moved", ScriptedAnswer::envelope(0, "moved here"));

        HandlerRecorder recorder;
        Interface::request("api/member/login", Interface::Method(method), {{"password", "s3cret"}}, this,
                           recorder.handler());
        QVERIFY(recorder.waitForCalls());
        if (followed) {
            QVERIFY(!recorder.error);
            QCOMPARE(recorder.object().value("message").toString(), QString("moved here"));
            QCOMPARE(service->requests().size(), 2);
            const RecordedRequest moved = service->requests().at(1);
            QCOMPARE(moved.path, QString("/api/moved"));
            if (status == 307) { // the method and the body go along
                QCOMPARE(moved.method, QByteArray("POST"));
                QCOMPARE(moved.parameter("password"), QString("s3cret"));
            }
        } else {
            QCOMPARE(recorder.error.kind, Error::Transfer);
            QVERIFY(recorder.answer.isUndefined());
            // Only the original request reached this double, so a refused redirect was not
            // followed on any host.
            QCOMPARE(service->requests().size(), 1);
        }
        // Flush what is in flight: the other origin never hears of the request.
        HandlerRecorder later;
        // Answers are handled in arrival order, so once this request completes, nothing earlier is
        // still on its way.
        Interface::request("later", Interface::Method::GET, {}, this, later.handler());
        QVERIFY(later.waitForCalls());
        QVERIFY(other.requests().isEmpty());
        QCOMPARE(recorder.calls, 1);
    }

    // The time-out is the whole request's deadline: an answer trickling in byte by byte, never
    // idle long enough for an idle timer, still fails when it is due.
    void deadlineEndsATricklingAnswer_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<qint64>("declaredLength");
        // -1 sends no length, so the answer is chunked and could stream forever. The other row
        // declares a length the double never reaches.
        QTest::newRow("POST, chunked") << int(Interface::Method::POST) << qint64(-1);
        QTest::newRow("GET, with a length") << int(Interface::Method::GET) << qint64(100000);
    }
    void deadlineEndsATricklingAnswer()
    {
        QFETCH(int, method);
        QFETCH(qint64, declaredLength);
        // The deadline, not any idle gap, must end the request.
        ApiSessionClient::sharedClient()->setTimeout(300);
        // Sends the start of a JSON envelope and then keeps adding "x" pieces, so the body never
        // completes and is never idle long.
        service->setDefaultAnswer(ScriptedAnswer::endless("{\"code\":0,\"message\":\"", "x", 20, declaredLength));
        HandlerRecorder recorder;
        Interface::request("api/app/start", Interface::Method(method), {}, this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        QCOMPARE(recorder.error.kind, Error::Timeout);
        QVERIFY(recorder.answer.isUndefined());
    }

    // Requests under different time-outs in flight together: each ends when it is due. A
    // shorter deadline sent after a longer one is not held up by it, and requests answered in
    // between do not move the others' deadlines.
    void deadlinesOfRequestsInFlightTogether()
    {
        // Every path except "api/quick" stays unanswered, so those requests can only end by
        // time-out or abort.
        service->setDefaultAnswer(ScriptedAnswer::silent());
        service->setAnswer("api/quick", ScriptedAnswer::envelope(0));
        HandlerRecorder longWait;
        // This request goes out before the time-out changes, so it keeps the earlier deadline. The
        // reply is kept so the test can end it by abort.
        QNetworkReply* pending = Interface::request("api/long", Interface::Method::POST, {}, this, longWait.handler());
        // The new time-out applies to requests sent after it. The already pending request is not
        // affected.
        ApiSessionClient::sharedClient()->setTimeout(300);
        HandlerRecorder first;
        HandlerRecorder answered;
        HandlerRecorder second;
        Interface::request("api/first", Interface::Method::POST, {}, this, first.handler());
        Interface::request("api/quick", Interface::Method::GET, {}, this, answered.handler());
        Interface::request("api/second", Interface::Method::GET, {}, this, second.handler());
        // The quick answer arrives while the other requests are still waiting. It must succeed
        // without disturbing their deadlines.
        QVERIFY(answered.waitForCalls());
        QVERIFY(!answered.error);
        QVERIFY(first.waitForCalls());
        QVERIFY(second.waitForCalls());
        QCOMPARE(first.error.kind, Error::Timeout);
        QCOMPARE(second.error.kind, Error::Timeout);
        flushQueuedDeliveries();
        // The first and second requests timed out while the earlier, longer request was still
        // pending. A shorter deadline therefore does not wait behind a longer one.
        QCOMPARE(longWait.calls, 0);
        QCOMPARE(first.calls, 1);
        // Aborting the pending reply ends it as a transfer failure, not a time-out.
        pending->abort();
        QVERIFY(longWait.waitForCalls());
        QCOMPARE(longWait.error.kind, Error::Transfer);
    }

    // Answers above the size cap are decoding failures, told by their declared length before
    // the body comes, or by the bytes received as they arrive.
    void answerSizeCap_data()
    {
        // The cap in bytes, used to build bodies just at and just over it.
        const qint64 cap = ApiSessionClient::kMaxAnswerBytes;
        const QByteArray json = "{\"code\":0}";
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::addColumn<bool>("delivered");
        // The JSON text is 10 bytes, so cap - 10 blanks bring the body to exactly the cap.
        // Trailing blanks keep it valid JSON, which must still be delivered.
        QTest::newRow("exactly the cap")
            << ScriptedAnswer::raw(json + QByteArray(cap - json.size(), ' '), "application/json") << true;
        // One more blank makes cap + 1 bytes. The body is still valid JSON but must be refused.
        QTest::newRow("one byte over")
            << ScriptedAnswer::raw(json + QByteArray(cap - json.size() + 1, ' '), "application/json") << false;
        // The declared length is 50 times the cap, so the answer can be refused from its headers
        // before the body arrives.
        QTest::newRow("declared too large, body still to come")
            << ScriptedAnswer::endless("{", " ", 50, 50 * cap) << false;
        // With no declared length, the answer can only be cut off by counting bytes as 256 KiB
        // pieces arrive.
        QTest::newRow("no length, endless body")
            << ScriptedAnswer::endless("{\"a\":\"", QByteArray(256 * 1024, 'x'), 1) << false;
    }
    void answerSizeCap()
    {
        QFETCH(ScriptedAnswer, answer);
        QFETCH(bool, delivered);
        service->setDefaultAnswer(answer);
        HandlerRecorder recorder;
        Interface::request("api/content/list", Interface::Method::GET, {}, this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        if (delivered) {
            QVERIFY(!recorder.error);
            QCOMPARE(recorder.object().value("code").toInt(-1), 0);
        } else {
            QCOMPARE(recorder.error.kind, Error::Decoding);
            QVERIFY(recorder.answer.isUndefined());
        }
    }

    void closedPortIsATransferFailure()
    {
        // Asks the system for a free loopback port and then closes the listener. Connecting to
        // that port should then be refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 port = probe.serverPort();
        probe.close();
        // Loopback over plain http is allowed, so the base URL is accepted. The failure must come
        // from the connection.
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(QUrl(QString("http://127.0.0.1:%1/").arg(port))));
        HandlerRecorder recorder;
        Interface::request("api/app/start", Interface::Method::GET, {}, this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        QCOMPARE(recorder.error.kind, Error::Transfer);
        QVERIFY(recorder.answer.isUndefined());
    }

    void plainHttpOnlyOnLoopback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://api.example.com/" << true;
        QTest::newRow("http remote") << "http://api.example.com/" << false;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/" << true;
        QTest::newRow("http 127.1.2.3") << "http://127.1.2.3/" << true;
        QTest::newRow("http localhost") << "http://localhost:9/" << true;
        // IPv6 loopback in bracket form is allowed too.
        QTest::newRow("http ::1") << "http://[::1]:9/" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/" << false;
        // A relative URL has no host and is refused.
        QTest::newRow("no host") << "api/" << false;
    }
    void plainHttpOnlyOnLoopback()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        ApiSessionClient* client = ApiSessionClient::sharedClient();
        const QUrl before = client->baseUrl();
        QCOMPARE(client->setBaseUrl(QUrl(url)), allowed);
        // A refused URL leaves the previous base URL in place rather than clearing it.
        QCOMPARE(client->baseUrl(), allowed ? QUrl(url) : before);
    }

    // A remote plain-http API URL is refused at send time. The call returns null and the handler
    // later gets a transfer failure, with nothing reaching the double.
    void refusedApiUrlFailsWithoutSending()
    {
        setApiUrl("http://api.example.com");
        HandlerRecorder recorder;
        QVERIFY(!Interface::request("api/app/start", Interface::Method::POST, {}, this, recorder.handler()));
        // The failure is reported after the call returns, never inside it.
        QCOMPARE(recorder.calls, 0); // never inside the call
        QVERIFY(recorder.waitForCalls());
        QCOMPARE(recorder.error.kind, Error::Transfer);
        QVERIFY(service->requests().isEmpty());
    }

    // Secrets and the member's personal data (phone number, real name, birth date) print as
    // "***"; other values print as sent.
    void secretsAreMaskedInTheLog()
    {
        LogCapture log;
        HandlerRecorder recorder;
        Interface::request("api/member/modifyMemberInfo", Interface::Method::POST,
                           {{"telephone", "13800000000"}, {"password", "s3cret-pw"},
                            {"token", "tok-123"}, {"verifyCode", "4321"}, {"sex", 2},
                            {"nickname", "王小明"}, {"birth", "1990-05-17"}, {"idcard", "110101199005170011"}},
                           this, recorder.handler());
        // Capture stops right after the call, so the request lines are written synchronously while
        // it is being sent.
        log.stop();
        QVERIFY(recorder.waitForCalls());
        // Joins the captured messages with newlines so substring checks can span them.
        const QString all = log.messages().join(QLatin1Char(10));
        QVERIFY(all.contains("api>>>>>>>>>>  "));
        QVERIFY(all.contains("api<<<<<<<<<  api/member/modifyMemberInfo"));
        // Parameters print in the caller's order, each sensitive one masked. The common "dtu"
        // follows right after, so the whole parameter list is logged.
        QVERIFY2(all.contains("params = {telephone = ***; password = ***; token = ***; verifyCode = ***; "
                              "sex = 2; nickname = ***; birth = ***; idcard = ***; dtu = "),
                 qPrintable(all));
        // None of the clear values may appear anywhere in the log. For the ID card only its
        // leading digits are searched.
        for (const char* clear : {"13800000000", "s3cret-pw", "tok-123", "4321", "王小明", "1990-05-17", "110101"})
            QVERIFY2(!all.contains(QString::fromUtf8(clear)), clear);
        // The service still gets the real values.
        QCOMPARE(service->requests().first().parameter("password"), QString("s3cret-pw"));
        QCOMPARE(service->requests().first().parameter("telephone"), QString("13800000000"));
    }

    // The request lines belong to the road's log category and go quiet with it.
    void roadLogCanBeTurnedOff()
    {
        // Turns off info output for the road category before the request logs anything.
        QLoggingCategory::setFilterRules(QStringLiteral("yarrowlet.road.info=false"));
        LogCapture log;
        HandlerRecorder recorder;
        Interface::request("api/app/start", Interface::Method::POST, {}, this, recorder.handler());
        log.stop();
        // Restores the default rules before waiting, so later tests log again even if a check
        // below fails.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(recorder.waitForCalls());
        QVERIFY2(log.messages().filter("params = ").isEmpty(), qPrintable(log.messages().join('\n')));
        // Confirms the category is enabled again after the rules reset.
        QVERIFY(lcRoad().isInfoEnabled());
    }

    void uploadBody()
    {
        // The length is given explicitly so every byte is kept. 4 marker bytes, " fake jpeg ",
        // CRLF and "--x" total 20, a sequence that looks like a multipart boundary inside the
        // data.
        const QByteArray jpeg("\xFF\xD8\xFF\xE0 fake jpeg \r\n--x", 20);
        HandlerRecorder recorder;
        Interface::upload("api/member/uploadMemberAvatar",
                          {{"file", jpeg}, {"token", QString("令牌-1")}}, this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        const RecordedRequest r = service->requests().first();
        QCOMPARE(r.path, QString("/api/member/uploadMemberAvatar"));
        QVERIFY(r.contentType.startsWith("multipart/form-data"));
        QCOMPARE(r.parts.size(), 2);
        QCOMPARE(r.parts[0].name, QString("file"));
        QCOMPARE(r.parts[0].fileName, QString("avatar"));
        QCOMPARE(r.parts[0].contentType, QByteArray("image/jpeg"));
        QCOMPARE(r.parts[0].data, jpeg);
        QCOMPARE(r.parts[1].name, QString("token"));
        // A plain field has no file name at all, which is different from an empty one.
        QVERIFY(r.parts[1].fileName.isNull());
        QCOMPARE(QString::fromUtf8(r.parts[1].data), QString("令牌-1"));
        // No common parameters on uploads.
        QVERIFY(r.parameters.isEmpty());
    }

    // Checks how multiUpload lays out its parts. The shared parameters come first, then for each
    // item its fields in order.
    void multiUploadBody()
    {
        HandlerRecorder recorder;
        Interface::multiUpload("api/upload/many", {{"token", "t"}},
                               {{{"telephone", "138"}, {"type", "1"}, {"file", QByteArray("A")}, {"fileName", "a.jpg"}},
                                {{"telephone", "139"}, {"type", "2"}, {"file", QByteArray("B")}, {"fileName", "b.jpg"}}},
                               this, recorder.handler());
        QVERIFY(recorder.waitForCalls());
        const auto parts = service->requests().first().parts;
        QStringList names;
        for (const auto& p : parts)
            names << p.name;
        // The "file" of each item is sent under the name "uploadFile". The item's "fileName" entry
        // is not a part of its own; it becomes that file part's file name.
        QCOMPARE(names, QStringList({"token", "telephone", "type", "uploadFile", "telephone", "type", "uploadFile"}));
        QCOMPARE(parts[3].fileName, QString("a.jpg"));
        QCOMPARE(parts[3].data, QByteArray("A"));
        // Index 4 is the second item's telephone, so the items stay in their given order.
        QCOMPARE(parts[4].data, QByteArray("139"));
        QCOMPARE(parts[6].fileName, QString("b.jpg"));
        QCOMPARE(parts[6].contentType, QByteArray("image/jpeg"));
    }

    void handlersRunInArrivalOrder()
    {
        // Only "slow" gets a 300 delay. "fast" uses the default answer and arrives first although
        // it was sent second.
        service->enqueue("slow", ScriptedAnswer::envelope(1).delayed(300));
        QStringList order;
        Interface::request("slow", Interface::Method::GET, {}, this, [&](const QJsonValue&, const Error&) { order << "slow"; });
        Interface::request("fast", Interface::Method::GET, {}, this, [&](const QJsonValue&, const Error&) { order << "fast"; });
        QTRY_COMPARE(order.size(), 2);
        // Handlers follow the order answers arrive, not the order requests were sent.
        QCOMPARE(order, QStringList({"fast", "slow"}));
    }
};

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(InterfaceTest)
#include "tst_interface.moc"

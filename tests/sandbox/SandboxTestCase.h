/*
 * Test base that runs an in-process sandbox server and talks to it over loopback HTTP. A test case
 * calls startSandbox() before its checks and stopSandbox() afterwards; in between, post() and
 * get() form-encode parameters, send them to the server's base URL and block in wait() until the
 * reply is packed into an Answer. Answer parses its body as JSON on each accessor call and picks
 * out the code, message and data fields. requestSms() and login() chain these calls into the two
 * steps most tests need: getting an SMS code and getting a session token.
 */
#pragma once

// Talks to an in-process sandbox over loopback HTTP the way the app does: form-encoded
// parameters ("+" sent as %2B), JSON answers.
#include "SandboxMembers.h"
#include "SandboxServer.h"
#include "TestSupport.h"

#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

#include <memory>

using Params = QList<QPair<QString, QString>>;

namespace sandboxtest {
// What came back from the sandbox over HTTP.
struct Answer
{
    // Set from the reply's HTTP status attribute; it stays 0 if the reply carries none.
    int status = 0;
    QByteArray contentType;
    QByteArray body;
    QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    // A missing "code" field or a body that is not a JSON object gives -999, so such an answer
    // never matches the 0 or 1 the tests expect.
    int code() const { return json().value(QStringLiteral("code")).toInt(-999); }
    QString message() const { return json().value(QStringLiteral("message")).toString(); }
    QJsonObject data() const { return json().value(QStringLiteral("data")).toObject(); }
};

// Form encoding as the app sends it: every value percent-encoded, "+" included.
inline QByteArray formEncode(const Params& params)
{
    // Keys are encoded as well as values, and pairs keep their order. For example,
    // {"password","abc+123"} becomes "password=abc%2B123".
    QByteArrayList parts;
    for (const auto& [key, value] : params)
        parts.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
    return parts.join('&');
}

// Walks objects and arrays depth-first and stops at the first null it finds. For example,
// [1,{"a":null}] gives true. A missing key reads as undefined, not null, so it does not count.
inline bool containsNull(const QJsonValue& value)
{
    if (value.isNull())
        return true;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (containsNull(it.value()))
                return true;
        }
    }
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            if (containsNull(element))
                return true;
        }
    }
    return false;
}
} // namespace sandboxtest

using namespace sandboxtest;

// Base of the sandbox test cases: a fresh environment and sandbox per test function.
class SandboxTestCase : public QObject
{
protected:
    // Created anew for each test function and torn down in reverse order of creation by
    // stopSandbox().
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<SandboxServer> m_server;
    // Lives as long as the test object, so every request of every test function goes through this
    // one manager.
    QNetworkAccessManager m_network;

    void startSandbox()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_server = std::make_unique<SandboxServer>();
        // QVERIFY returns from this helper on failure, so a failed listen leaves m_server set but
        // the test already marked failed.
        QVERIFY(m_server->listen());
        QVERIFY(m_server->port() != 0);
        QCOMPARE(m_server->baseUrl().host(), QStringLiteral("127.0.0.1"));
    }

    void stopSandbox()
    {
        m_server.reset();
        m_env.reset();
    }

    // Connecting before checking isFinished() means a reply that finishes in between still ends
    // the loop, and one that is already finished skips the loop entirely. The single-shot timer
    // caps the wait at 10 seconds.
    Answer wait(QNetworkReply* reply)
    {
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.body = reply->readAll();
        // The reply is freed on a later event-loop pass, so callers keep only the copied Answer.
        reply->deleteLater();
        return answer;
    }

    QUrl url(const QString& path) const
    {
        // Paths are given without a leading slash because one is inserted here. Callers holding a
        // full URL pass path().mid(1): "/a/b.png" becomes "a/b.png", which yields base +
        // "/a/b.png".
        return QUrl(m_server->baseText() + u'/' + path);
    }

    Answer post(const QString& path, const Params& params = {})
    {
        QNetworkRequest request(url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        return wait(m_network.post(request, formEncode(params)));
    }

    Answer get(const QString& path, const Params& params = {})
    {
        QUrl target = url(path);
        if (!params.isEmpty())
            target.setQuery(QString::fromLatin1(formEncode(params)), QUrl::StrictMode);
        return wait(m_network.get(QNetworkRequest(target)));
    }

    // Image captcha, then the SMS code; returns the SMS code the sandbox issued.
    QString requestSms(const QString& phone, int type)
    {
        const Answer image = get(QStringLiteral("api/captcha/getCaptcha.json"),
                                 {{"telephone", phone}, {"time", "523.000001"}});
        // An image body that is not a PNG ends the flow with an empty string before any SMS is
        // asked for.
        if (QImage::fromData(image.body, "PNG").isNull())
            return QString();
        const Answer sms = get(QStringLiteral("api/member/getVerifyCode"),
                               {{"telephone", phone}, {"type", QString::number(type)},
                                {"captcha", m_server->members()->captchaText(phone)}});
        if (sms.code() != 0)
            return QString();
        // An empty string means the image or the SMS request was refused; otherwise the code is
        // read from the server's store, not from the HTTP answer.
        return m_server->members()->smsCode(phone, type);
    }

    QString login(const QString& phone, const QString& password)
    {
        const Answer answer =
            post(QStringLiteral("api/member/login"), {{"telephone", phone}, {"password", password}});
        // Any refusal lacks data.member.token and so yields an empty string, which callers use as
        // the failure signal.
        return answer.data().value(QStringLiteral("member")).toObject().value("token").toString();
    }
};

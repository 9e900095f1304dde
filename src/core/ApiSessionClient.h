#pragma once

#include "core/Error.h"
#include "core/RequestParameters.h"
#include "model/JsonTape.h"

#include <QHash>
#include <QJsonValue>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class DeadlineWatch;
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;

// The one shared HTTP client of the app (created on first use, never released), living on the
// main thread. It sends form-encoded GET/POST and multipart POST requests, accepts only 2xx
// answers of the content types "application/json", "text/json", "text/javascript", "text/html"
// and "text/plain", and hands them on to be read as JSON in the form the caller takes (Qt's JSON
// value, or a JsonTape for record fields). Completions run on the main thread.
//
// The base URL (relative paths resolve against it) is https by default; it can be set by the
// environment variable YARROWLET_API_BASE or by setBaseUrl() (the app's "--api-base URL"
// option). Plain http is accepted only for loopback hosts, and every request URL is checked the
// same way. TLS errors are never ignored.
//
// What an answer may do is bounded:
// - Redirects are followed only within the first URL's origin (scheme, host and port), and
//   each target passes the same URL rule; any other redirect ends the request as a transfer
//   failure before anything is sent there.
// - The time-out (30 s) is the deadline of the whole request, from sending to the last byte
//   of the answer, not an idle timer: an answer that trickles in still ends when it is due.
// - An answer body is at most kMaxAnswerBytes (4 MiB): the service's largest answers (pages
//   of a list) are a few tens of KiB, so anything near the cap is not one of ours. A larger
//   declared Content-Length (seen with the first bytes), or more bytes received (counted as they arrive, after any
//   content decoding), ends the request as a decoding failure.
class ApiSessionClient : public QObject
{
    Q_OBJECT
public:
    // An answer that passed the status and content-type checks, as received. It is read as JSON
    // once, in the form its reader takes; a body that is not JSON gives a decoding error either
    // way (the two forms accept exactly the same texts).
    struct JsonAnswer
    {
        QByteArray body;
        int httpStatus = 0;

        std::pair<QJsonValue, Error> readValue() const; // an array or an object
        std::pair<JsonTape, Error> readTape() const;
    };
    // The answer (empty on failure) and the error.
    using Completion = std::function<void(const JsonAnswer& answer, const Error& error)>;
    // The body as received (empty on failure), for answers that are not JSON.
    using BodyCompletion = std::function<void(const QByteArray& body, const Error& error)>;

    static constexpr qint64 kMaxAnswerBytes = 4 * 1024 * 1024;

    static ApiSessionClient* sharedClient();
    // Tests: back to the built-in base URL (or YARROWLET_API_BASE) and the 30 s deadline.
    static void resetForTests();

    static QUrl defaultBaseUrl();
    // https anywhere; http only on 127.0.0.0/8, ::1 or localhost.
    static bool isAllowedUrl(const QUrl& url);
    // Same scheme, host and port (a missing port counts as the scheme's default).
    static bool isSameOrigin(const QUrl& a, const QUrl& b);

    QUrl baseUrl() const { return m_baseUrl; }
    // Refuses (returns false, keeps the old one) a URL that isAllowedUrl() rejects.
    bool setBaseUrl(const QUrl& url);

    // The whole request's deadline; tests shorten it.
    int timeout() const { return m_timeoutMs; }
    void setTimeout(int milliseconds);

    // A URL text (absolute, or relative to the base URL) as the URL a request goes to.
    QUrl resolve(const QString& urlText) const;

    QNetworkReply* GET(const QString& urlText, const RequestParameters& parameters,
                       Completion completion);
    QNetworkReply* POST(const QString& urlText, const RequestParameters& parameters,
                        Completion completion);
    // Takes ownership of the multipart body.
    QNetworkReply* POST(const QString& urlText, QHttpMultiPart* body, Completion completion);

    // A plain GET of the request's URL (nothing added to it) under the same URL rule, redirect
    // rule, deadline and size cap as every request; for the service's images (the captcha).
    QNetworkReply* fetch(QNetworkRequest request, BodyCompletion completion);

    // Form encoding: every key and value percent-encoded ("+" as %2B, blank as %20).
    static QByteArray formEncode(const RequestParameters& parameters);

    QNetworkAccessManager* networkManager() const { return m_manager; }

private:
    struct Transfer;

    explicit ApiSessionClient(QObject* parent = nullptr);
    static void verifyRedirects(QNetworkRequest& request);
    // A request to `url` with the client's attributes and headers (and the form body's
    // content type when `form`), copied from a request made once.
    QNetworkRequest makeRequest(const QUrl& url, bool form = false) const;
    // resolve() and isAllowedUrl() at once; an allowed URL is remembered under its text.
    QUrl resolveChecked(const QString& urlText, bool& allowed);
    QNetworkReply* watch(QNetworkReply* reply, Completion completion);
    // Watches a reply under the redirect rule, the deadline and the size cap; `onBody(body, error)`
    // runs once when it ends (body empty on failure).
    template <class OnBody>
    QNetworkReply* watchReply(QNetworkReply* reply, OnBody onBody);
    void failLater(const QUrl& url, std::function<void(const Error&)> fail);
    static std::function<void(const Error&)> jsonFailure(Completion completion);

    QNetworkAccessManager* m_manager;
    QUrl m_baseUrl;
    // Requests go to a handful of paths: each URL text's resolved URL, once found allowed, until
    // the base URL changes (bounded: cleared when full).
    QHash<QString, QUrl> m_allowedUrls;
    int m_timeoutMs;
    QNetworkRequest m_plainRequest;
    QNetworkRequest m_formRequest;
    DeadlineWatch* m_deadlines; // every request in flight, until it ends or is due
};

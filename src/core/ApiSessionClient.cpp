#include "core/ApiSessionClient.h"

#include "core/LogCategories.h"

#include <QDebug>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
constexpr int kDefaultTimeoutMs = 30000;
const char kBuiltInBase[] = "https://api.yarrowlet.com/";

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool isAcceptedContentType(const QByteArray& header)
{
    static const QList<QByteArray> accepted = {"application/json", "text/json",
                                               "text/javascript", "text/html", "text/plain"};
    const QByteArray mime = header.split(';').first().trimmed().toLower();
    return accepted.contains(mime);
}

Error makeError(Error::Kind kind, const QString& description, int status = 0)
{
    Error error;
    error.kind = kind;
    error.description = description;
    error.httpStatus = status;
    return error;
}

// Why a finished reply failed on the wire (a refused status, a network error), or no error.
Error transferError(QNetworkReply* reply)
{
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    if (status != 0 && (status < 200 || status > 299))
        return makeError(Error::HttpStatus, QStringLiteral("Request failed: status %1").arg(status), status);
    if (reply->error() != QNetworkReply::NoError)
        return makeError(Error::Transfer, reply->errorString(), status);
    return Error();
}

// A delivered body as JSON, or the reason it is refused.
std::pair<JsonTape, Error> decodeJson(QNetworkReply* reply, const QByteArray& body)
{
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (!isAcceptedContentType(contentType)) {
        return {JsonTape(),
                makeError(Error::ContentType,
                          QStringLiteral("Request failed: unacceptable content-type: %1")
                              .arg(QString::fromLatin1(contentType)),
                          status)};
    }
    JsonTape answer;
    QJsonParseError parseError;
    if (!answer.read(body, &parseError)) {
        return {JsonTape(),
                makeError(Error::Decoding,
                          QStringLiteral("The answer is not JSON: %1").arg(parseError.errorString()),
                          status)};
    }
    return {std::move(answer), Error()};
}

// One request in flight: the body read so far and, once the client ended the request itself
// (deadline, refused redirect, oversize answer), why.
struct TransferState
{
    QByteArray body;
    Error ended;
};
} // namespace

ApiSessionClient::ApiSessionClient(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_baseUrl(defaultBaseUrl())
    , m_timeoutMs(kDefaultTimeoutMs)
{
}

ApiSessionClient* ApiSessionClient::sharedClient()
{
    static ApiSessionClient* client = new ApiSessionClient;
    return client;
}

void ApiSessionClient::resetForTests()
{
    ApiSessionClient* client = sharedClient();
    client->m_baseUrl = defaultBaseUrl();
    client->m_timeoutMs = kDefaultTimeoutMs;
}

QUrl ApiSessionClient::defaultBaseUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("YARROWLET_API_BASE");
    if (!fromEnvironment.isEmpty()) {
        const QUrl url(fromEnvironment);
        if (isAllowedUrl(url))
            return url;
        qCWarning(lcRoad).noquote() << "YARROWLET_API_BASE refused (https, or http on a loopback host only):"
                             << fromEnvironment;
    }
    return QUrl(QString::fromLatin1(kBuiltInBase));
}

bool ApiSessionClient::isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool ApiSessionClient::isSameOrigin(const QUrl& a, const QUrl& b)
{
    const QString scheme = a.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == b.scheme().toLower()
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && a.port(defaultPort) == b.port(defaultPort);
}

bool ApiSessionClient::setBaseUrl(const QUrl& url)
{
    if (!isAllowedUrl(url))
        return false;
    m_baseUrl = url;
    return true;
}

void ApiSessionClient::setTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds > 0 ? milliseconds : kDefaultTimeoutMs;
}

QUrl ApiSessionClient::resolve(const QString& urlText) const
{
    // Parsed as given: a doubled "/" stays doubled.
    return m_baseUrl.resolved(QUrl(urlText));
}

void ApiSessionClient::verifyRedirects(QNetworkRequest& request)
{
    // Each redirect waits for the check in watchBody() before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
}

QNetworkRequest ApiSessionClient::makeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    verifyRedirects(request);
    request.setRawHeader("Accept", "application/json, text/json, text/javascript, text/html, text/plain");
    return request;
}

QNetworkReply* ApiSessionClient::GET(const QString& urlText, const RequestParameters& parameters,
                                     Completion completion)
{
    QUrl url = resolve(urlText);
    if (!isAllowedUrl(url)) {
        failLater(url, jsonFailure(std::move(completion)));
        return nullptr;
    }
    if (!parameters.isEmpty()) {
        QString query = url.query(QUrl::FullyEncoded);
        const QString encoded = QString::fromLatin1(formEncode(parameters));
        url.setQuery(query.isEmpty() ? encoded : query + QLatin1Char('&') + encoded,
                     QUrl::StrictMode);
    }
    return watch(m_manager->get(makeRequest(url)), std::move(completion));
}

QNetworkReply* ApiSessionClient::POST(const QString& urlText, const RequestParameters& parameters,
                                      Completion completion)
{
    const QUrl url = resolve(urlText);
    if (!isAllowedUrl(url)) {
        failLater(url, jsonFailure(std::move(completion)));
        return nullptr;
    }
    QNetworkRequest request = makeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    return watch(m_manager->post(request, formEncode(parameters)), std::move(completion));
}

QNetworkReply* ApiSessionClient::POST(const QString& urlText, QHttpMultiPart* body,
                                      Completion completion)
{
    const QUrl url = resolve(urlText);
    if (!isAllowedUrl(url)) {
        delete body;
        failLater(url, jsonFailure(std::move(completion)));
        return nullptr;
    }
    QNetworkReply* reply = m_manager->post(makeRequest(url), body);
    body->setParent(reply);
    return watch(reply, std::move(completion));
}

QByteArray ApiSessionClient::formEncode(const RequestParameters& parameters)
{
    // "key=value" pairs joined by "&", both sides percent-encoded as UTF-8 (only letters,
    // digits and "-._~" stay as they are), so "+", "&" and "=" in a value stay encoded. A null
    // value is sent as the bare key.
    QByteArray body;
    const auto& items = parameters.items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            body += '&';
        body += QUrl::toPercentEncoding(items[i].first);
        const QString value = RequestParameters::textOf(items[i].second);
        if (!value.isNull()) {
            body += '=';
            body += QUrl::toPercentEncoding(value);
        }
    }
    return body;
}

QNetworkReply* ApiSessionClient::fetch(QNetworkRequest request, BodyCompletion completion)
{
    const QUrl url = request.url();
    if (!isAllowedUrl(url)) {
        failLater(url, [completion = std::move(completion)](const Error& error) {
            if (completion)
                completion(QByteArray(), error);
        });
        return nullptr;
    }
    verifyRedirects(request);
    return watchBody(m_manager->get(request), std::move(completion));
}

QNetworkReply* ApiSessionClient::watch(QNetworkReply* reply, Completion completion)
{
    return watchBody(reply, [reply, completion = std::move(completion)](const QByteArray& body,
                                                                         const Error& error) {
        const auto [answer, decodeError] =
            error ? std::pair<JsonTape, Error>(JsonTape(), error) : decodeJson(reply, body);
        if (completion)
            completion(answer, decodeError);
    });
}

QNetworkReply* ApiSessionClient::watchBody(QNetworkReply* reply, BodyCompletion completion)
{
    auto state = std::make_shared<TransferState>();
    const QUrl firstUrl = reply->url();
    // Ends the request on the client's side; the first reason given is the one reported.
    auto end = [reply, state](Error::Kind kind, const QString& description) {
        if (state->ended)
            return;
        state->ended = makeError(kind, description);
        reply->abort();
    };

    // Requests go out with the user-verified redirect policy: each redirect waits for this.
    connect(reply, &QNetworkReply::redirected, reply, [reply, firstUrl, end](const QUrl& target) {
        if (isAllowedUrl(target) && isSameOrigin(firstUrl, target)) {
            emit reply->redirectAllowed();
            return;
        }
        qCWarning(lcRoad).noquote() << "redirect refused (another origin, or not https / loopback http):"
                             << target.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        end(Error::Transfer, QStringLiteral("The answer redirected to another origin."));
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, end] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxAnswerBytes)
            end(Error::Decoding, QStringLiteral("The answer is too large."));
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, state, end] {
        if (state->ended)
            return;
        state->body += reply->readAll();
        if (state->body.size() > kMaxAnswerBytes)
            end(Error::Decoding, QStringLiteral("The answer is too large."));
    });

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply,
            [end] { end(Error::Timeout, QStringLiteral("The request timed out.")); });
    deadline->start(m_timeoutMs);

    connect(reply, &QNetworkReply::finished, this,
            [reply, state, deadline, completion = std::move(completion)] {
                deadline->stop();
                reply->deleteLater();
                Error error = state->ended;
                if (!error) {
                    state->body += reply->readAll();
                    error = state->body.size() > kMaxAnswerBytes
                                ? makeError(Error::Decoding, QStringLiteral("The answer is too large."))
                                : transferError(reply);
                }
                if (completion)
                    completion(error ? QByteArray() : state->body, error);
            });
    return reply;
}

void ApiSessionClient::failLater(const QUrl& url, std::function<void(const Error&)> fail)
{
    qCWarning(lcRoad).noquote() << "request refused: only https, or http on a loopback host:"
                         << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    QTimer::singleShot(0, this, [fail = std::move(fail)] {
        fail(makeError(Error::Transfer, QStringLiteral("The request URL is not allowed.")));
    });
}

std::function<void(const Error&)> ApiSessionClient::jsonFailure(Completion completion)
{
    return [completion = std::move(completion)](const Error& error) {
        if (completion)
            completion(JsonTape(), error);
    };
}

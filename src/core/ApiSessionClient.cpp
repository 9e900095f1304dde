#include "core/ApiSessionClient.h"

#include "core/LogCategories.h"
#include "core/TransferLimits.h"

#include <QDebug>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

namespace {
constexpr int kDefaultTimeoutMs = 30000;
const char kBuiltInBase[] = "https://api.yarrowlet.com/";

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Every request on a loopback base asks about the same host: the last one found to be a
    // loopback address is remembered rather than parsed again. One per thread: the image
    // readers' threads check their URLs here too.
    thread_local QString lastLoopback;
    if (!lastLoopback.isEmpty() && host == lastLoopback)
        return true;
    const QHostAddress address(host);
    if (address.isNull() || !address.isLoopback())
        return false;
    lastLoopback = host;
    return true;
}

// The bytes form encoding writes as they are: letters, digits and "-._~".
constexpr auto kUnreserved = [] {
    std::array<bool, 128> table{};
    for (int c = 0; c < 128; ++c)
        table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   || c == '-' || c == '.' || c == '_' || c == '~';
    return table;
}();

// Writes `text` as UTF-8, percent-encoded, into `out` from `used` on (letters, digits and
// "-._~" stay as they are, every other byte becomes "%XX" in upper-case hex, as
// QUrl::toPercentEncoding() writes it) and moves `used` past it. `out` is grown only when it
// lacks room; the caller trims it to `used` at the end.
void writePercentEncoded(QByteArray& out, qsizetype& used, QStringView text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto put = [](char* at, uchar c) {
        if (c < 0x80 && kUnreserved[c]) {
            *at = char(c);
            return at + 1;
        }
        at[0] = '%';
        at[1] = kHex[c >> 4];
        at[2] = kHex[c & 15];
        return at + 3;
    };
    const auto makeRoom = [&out, &used](qsizetype bytes) {
        if (out.size() - used < bytes)
            out.resize(used + bytes);
        return out.data() + used;
    };
    char* at = makeRoom(3 * text.size());
    const char16_t* chars = text.utf16();
    qsizetype i = 0;
    for (; i < text.size() && chars[i] < 0x80; ++i)
        at = put(at, uchar(chars[i]));
    used = at - out.data();
    if (i < text.size()) {
        // The rest holds other characters: encode its UTF-8 bytes.
        const QByteArray rest = text.sliced(i).toUtf8();
        at = makeRoom(3 * rest.size());
        for (const char byte : rest)
            at = put(at, uchar(byte));
        used = at - out.data();
    }
}

// The media type of a Content-Type header (before any ";" parameter, blanks around it ignored,
// in any case) is one of the accepted ones. Read in place: this runs for every answer.
bool isAcceptedContentType(QByteArrayView header)
{
    static constexpr QByteArrayView accepted[] = {"application/json", "text/json",
                                                  "text/javascript", "text/html", "text/plain"};
    const qsizetype parameters = header.indexOf(';');
    const QByteArrayView mime = (parameters < 0 ? header : header.first(parameters)).trimmed();
    return std::any_of(std::begin(accepted), std::end(accepted), [mime](QByteArrayView type) {
        return mime.compare(type, Qt::CaseInsensitive) == 0;
    });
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

Error notJson(const QJsonParseError& parseError, int status)
{
    return makeError(Error::Decoding,
                     QStringLiteral("The answer is not JSON: %1").arg(parseError.errorString()), status);
}

// A delivered body of an accepted content type, or the reason it is refused.
std::pair<ApiSessionClient::JsonAnswer, Error> acceptedAnswer(QNetworkReply* reply, const QByteArray& body)
{
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    static const QByteArray kContentType = QByteArrayLiteral("Content-Type");
    const QByteArray contentType = reply->rawHeader(kContentType);
    if (!isAcceptedContentType(contentType)) {
        return {ApiSessionClient::JsonAnswer(),
                makeError(Error::ContentType,
                          QStringLiteral("Request failed: unacceptable content-type: %1")
                              .arg(QString::fromLatin1(contentType)),
                          status)};
    }
    return {ApiSessionClient::JsonAnswer{body, status}, Error()};
}
} // namespace

std::pair<QJsonValue, Error> ApiSessionClient::JsonAnswer::readValue() const
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull())
        return {QJsonValue(QJsonValue::Undefined), notJson(parseError, httpStatus)};
    if (document.isArray())
        return {document.array(), Error()};
    return {document.object(), Error()};
}

std::pair<JsonTape, Error> ApiSessionClient::JsonAnswer::readTape() const
{
    JsonTape tape;
    QJsonParseError parseError;
    if (!tape.read(body, &parseError))
        return {JsonTape(), notJson(parseError, httpStatus)};
    return {std::move(tape), Error()};
}

// One request in flight: its reply, the body read so far and, once the client ended the
// request itself (deadline, refused redirect, oversize answer), why.
struct ApiSessionClient::Transfer
{
    QPointer<QNetworkReply> reply;
    CappedBody body{kMaxAnswerBytes};
    Error ended;

    // Ends the request on the client's side; the first reason given is the one reported.
    void end(Error::Kind kind, const QString& description)
    {
        if (ended || !reply)
            return;
        ended = makeError(kind, description);
        reply->abort();
    }
};

ApiSessionClient::ApiSessionClient(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_baseUrl(defaultBaseUrl())
    , m_timeoutMs(kDefaultTimeoutMs)
    , m_deadlines(new DeadlineWatch(this))
{
    verifyRedirects(m_plainRequest);
    m_plainRequest.setRawHeader("Accept", "application/json, text/json, text/javascript, text/html, text/plain");
    m_formRequest = m_plainRequest;
    m_formRequest.setHeader(QNetworkRequest::ContentTypeHeader,
                            QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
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
    client->m_allowedUrls.clear();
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
    m_allowedUrls.clear();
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

QUrl ApiSessionClient::resolveChecked(const QString& urlText, bool& allowed)
{
    if (const auto known = m_allowedUrls.constFind(urlText); known != m_allowedUrls.cend()) {
        allowed = true;
        return *known;
    }
    const QUrl url = resolve(urlText);
    allowed = isAllowedUrl(url);
    if (allowed) {
        if (m_allowedUrls.size() >= 64)
            m_allowedUrls.clear();
        m_allowedUrls.insert(urlText, url);
    }
    return url;
}

void ApiSessionClient::verifyRedirects(QNetworkRequest& request)
{
    // Each redirect waits for the check in watchReply() before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
}

QNetworkRequest ApiSessionClient::makeRequest(const QUrl& url, bool form) const
{
    QNetworkRequest request = form ? m_formRequest : m_plainRequest;
    request.setUrl(url);
    return request;
}

QNetworkReply* ApiSessionClient::GET(const QString& urlText, const RequestParameters& parameters,
                                     Completion completion)
{
    bool allowed = false;
    QUrl url = resolveChecked(urlText, allowed);
    if (!allowed) {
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
    bool allowed = false;
    const QUrl url = resolveChecked(urlText, allowed);
    if (!allowed) {
        failLater(url, jsonFailure(std::move(completion)));
        return nullptr;
    }
    return watch(m_manager->post(makeRequest(url, true), formEncode(parameters)),
                 std::move(completion));
}

QNetworkReply* ApiSessionClient::POST(const QString& urlText, QHttpMultiPart* body,
                                      Completion completion)
{
    bool allowed = false;
    const QUrl url = resolveChecked(urlText, allowed);
    if (!allowed) {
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
    const auto& items = parameters.items();
    if (items.isEmpty())
        return QByteArray();
    qsizetype room = 0; // enough for ASCII texts and numbers: the body is allocated once
    for (const auto& item : items)
        room += 3 * (item.first.size() + RequestParameters::lengthHintOf(item.second)) + 2;
    QByteArray body(room, Qt::Uninitialized);
    qsizetype used = 0;
    const auto separator = [&body, &used](char c) {
        if (used == body.size())
            body.resize(used + 64);
        body.data()[used++] = c;
    };
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            separator('&');
        writePercentEncoded(body, used, items[i].first);
        RequestParameters::withTextOf(items[i].second, [&](QStringView value, bool isNull) {
            if (isNull)
                return;
            separator('=');
            writePercentEncoded(body, used, value);
        });
    }
    body.truncate(used);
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
    return watchReply(m_manager->get(request),
                      [completion = std::move(completion)](const QByteArray& body, const Error& error) {
                          if (completion)
                              completion(body, error);
                      });
}

QNetworkReply* ApiSessionClient::watch(QNetworkReply* reply, Completion completion)
{
    return watchReply(reply, [reply, completion = std::move(completion)](const QByteArray& body,
                                                                          const Error& error) {
        const auto [answer, decodeError] =
            error ? std::pair<JsonAnswer, Error>(JsonAnswer(), error) : acceptedAnswer(reply, body);
        if (completion)
            completion(answer, decodeError);
    });
}

template <class OnBody>
QNetworkReply* ApiSessionClient::watchReply(QNetworkReply* reply, OnBody onBody)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->reply = reply;
    const QUrl firstUrl = reply->url();

    // Requests go out with the user-verified redirect policy: each redirect waits for this.
    connect(reply, &QNetworkReply::redirected, reply, [reply, firstUrl, transfer](const QUrl& target) {
        if (isAllowedUrl(target) && isSameOrigin(firstUrl, target)) {
            emit reply->redirectAllowed();
            return;
        }
        qCWarning(lcRoad).noquote() << "redirect refused (another origin, or not https / loopback http):"
                             << target.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        transfer->end(Error::Transfer, QStringLiteral("The answer redirected to another origin."));
    });
    // The body is counted as it arrives; a declared length above the cap ends the request with
    // the first bytes, before the rest is waited for.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer] {
        if (!transfer->ended && !transfer->body.readFrom(reply))
            transfer->end(Error::Decoding, QStringLiteral("The answer is too large."));
    });
    m_deadlines->watch(reply, m_timeoutMs, [transfer] {
        transfer->end(Error::Timeout, QStringLiteral("The request timed out."));
    });

    connect(reply, &QNetworkReply::finished, this, [reply, transfer, onBody = std::move(onBody)] {
        reply->deleteLater();
        Error error = transfer->ended;
        if (!error) {
            error = !transfer->body.readFrom(reply)
                        ? makeError(Error::Decoding, QStringLiteral("The answer is too large."))
                        : transferError(reply);
        }
        onBody(error ? QByteArray() : transfer->body.bytes(), error);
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
            completion(JsonAnswer(), error);
    };
}

#include "core/ApiSessionClient.h"

#include <QDebug>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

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

// What one finished reply gives: the decoded JSON, or the reason it is refused.
std::pair<QJsonValue, Error> decodeReply(QNetworkReply* reply)
{
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
    if (status != 0 && (status < 200 || status > 299)) {
        return {QJsonValue::Undefined,
                makeError(Error::HttpStatus,
                          QStringLiteral("Request failed: status %1").arg(status), status)};
    }
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return {QJsonValue::Undefined, makeError(Error::Timeout, QStringLiteral("The request timed out."))};
    if (reply->error() != QNetworkReply::NoError)
        return {QJsonValue::Undefined, makeError(Error::Transfer, reply->errorString(), status)};

    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (!isAcceptedContentType(contentType)) {
        return {QJsonValue::Undefined,
                makeError(Error::ContentType,
                          QStringLiteral("Request failed: unacceptable content-type: %1")
                              .arg(QString::fromLatin1(contentType)),
                          status)};
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || document.isNull()) {
        return {QJsonValue::Undefined,
                makeError(Error::Decoding,
                          QStringLiteral("The answer is not JSON: %1").arg(parseError.errorString()),
                          status)};
    }
    if (document.isArray())
        return {document.array(), Error()};
    return {document.object(), Error()};
}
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
        qWarning().noquote() << "YARROWLET_API_BASE refused (https, or http on a loopback host only):"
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

QNetworkRequest ApiSessionClient::makeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setRawHeader("Accept", "application/json, text/json, text/javascript, text/html, text/plain");
    return request;
}

QNetworkReply* ApiSessionClient::GET(const QString& urlText, const RequestParameters& parameters,
                                     Completion completion)
{
    QUrl url = resolve(urlText);
    if (!isAllowedUrl(url)) {
        failLater(url, std::move(completion));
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
        failLater(url, std::move(completion));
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
        failLater(url, std::move(completion));
        return nullptr;
    }
    QNetworkReply* reply = m_manager->post(makeRequest(url), body);
    body->setParent(reply);
    return watch(reply, std::move(completion));
}

QByteArray ApiSessionClient::formEncode(const RequestParameters& parameters)
{
    // Keys and values go in already percent-encoded, so QUrlQuery keeps "+" and "&" encoded.
    QUrlQuery query;
    for (const auto& item : parameters.items()) {
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                           QString::fromLatin1(
                               QUrl::toPercentEncoding(RequestParameters::textOf(item.second))));
    }
    return query.toString(QUrl::FullyEncoded).toLatin1();
}

QNetworkReply* ApiSessionClient::watch(QNetworkReply* reply, Completion completion)
{
    connect(reply, &QNetworkReply::finished, this, [reply, completion = std::move(completion)] {
        reply->deleteLater();
        const auto [answer, error] = decodeReply(reply);
        if (completion)
            completion(answer, error);
    });
    return reply;
}

void ApiSessionClient::failLater(const QUrl& url, Completion completion)
{
    qWarning().noquote() << "request refused: only https, or http on a loopback host:"
                         << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    QTimer::singleShot(0, this, [completion = std::move(completion)] {
        if (completion)
            completion(QJsonValue::Undefined,
                       makeError(Error::Transfer,
                                 QStringLiteral("The request URL is not allowed.")));
    });
}

#include "SandboxServer.h"

#include "SandboxAds.h"
#include "SandboxConfig.h"
#include "SandboxArticles.h"
#include "SandboxPush.h"
#include "SandboxContent.h"
#include "SandboxImages.h"
#include "SandboxJournal.h"
#include "SandboxMembers.h"
#include "SandboxPages.h"
#include "SandboxPupils.h"
#include "SandboxProfile.h"
#include "SandboxShares.h"
#include "SandboxGifts.h"

#include <QAbstractHttpServer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>

namespace {
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    // Any other method is recorded as "OTHER" and is still routed by path.
    default: return "OTHER";
    }
}

QByteArray header(const QHttpServerRequest& request, const QByteArray& name)
{
    // Header names are matched case-insensitively and the first match wins; a missing header gives
    // an empty array.
    for (const auto& [key, value] : request.headers()) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

// "/api//app/start" and "api/app/start" name the same endpoint.
QString normalisedPath(const QString& path)
{
    // Empty segments are skipped, so leading, trailing and doubled slashes all vanish, e.g.
    // "/api/app/start/" becomes "api/app/start".
    QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.join(u'/');
}

SandboxRequest toSandboxRequest(const QHttpServerRequest& request)
{
    SandboxRequest result;
    result.method = methodName(request.method());
    result.path = normalisedPath(request.url().path());
    // Query parameters come first; form fields from the body are appended after them.
    result.params = SandboxForm::decode(request.url().query(QUrl::FullyEncoded).toUtf8());
    result.body = request.body();
    const QByteArray contentType = header(request, "content-type");
    // A multipart body fills params and files. Otherwise only a non-GET body that is untyped or
    // urlencoded is decoded as form fields, so a JSON body stays only in body.
    if (!SandboxForm::decodeMultipart(contentType, result.body, &result.params, &result.files)
        && result.method != "GET") {
        const QByteArray type = contentType.trimmed().toLower();
        if (type.isEmpty() || type.startsWith("application/x-www-form-urlencoded"))
            result.params.append(SandboxForm::decode(result.body));
    }
    return result;
}
} // namespace

// The HTTP side: every request goes to SandboxServer::handle.
class SandboxHttpServer : public QAbstractHttpServer
{
public:
    explicit SandboxHttpServer(SandboxServer* owner)
        : m_owner(owner)
    {
    }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // Returning true marks every request as handled here, so unknown paths get their failure
        // reply from SandboxServer::handle.
        const SandboxReply reply = m_owner->handle(toSandboxRequest(request));
        makeResponder(request, socket)
            .write(reply.body, reply.contentType,
                   QHttpServerResponder::StatusCode(reply.status));
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    SandboxServer* m_owner;
};

// The parts are created before installRoutes() runs, because each install() binds handlers to its
// own object.
SandboxServer::SandboxServer(QObject* parent)
    : QObject(parent)
    , m_http(std::make_unique<SandboxHttpServer>(this))
    , m_config(std::make_unique<SandboxConfig>(this))
    , m_members(std::make_unique<SandboxMembers>(this))
    , m_shares(std::make_unique<SandboxShares>(this))
    , m_content(std::make_unique<SandboxContent>(this))
    , m_articles(std::make_unique<SandboxArticles>(this))
    , m_images(std::make_unique<SandboxImages>(this))
    , m_gifts(std::make_unique<SandboxGifts>(this))
    , m_journal(std::make_unique<SandboxJournal>(this))
    , m_pupils(std::make_unique<SandboxPupils>(this))
    , m_profile(std::make_unique<SandboxProfile>(this))
    , m_push(std::make_unique<SandboxPush>(this))
    , m_ads(std::make_unique<SandboxAds>(this))
{
    installRoutes();
}

SandboxServer::~SandboxServer() = default;

void SandboxServer::installRoutes()
{
    // QHash::insert replaces, so if two parts register the same path, the later install here wins.
    m_config->install(m_builtIn);
    m_members->install(m_builtIn);
    m_shares->install(m_builtIn);
    m_content->install(m_builtIn);
    m_articles->install(m_builtIn);
    m_images->install(m_builtIn);
    m_gifts->install(m_builtIn);
    m_journal->install(m_builtIn);
    m_pupils->install(m_builtIn);
    m_profile->install(m_builtIn);
    m_push->install(m_builtIn);
    m_ads->install(m_builtIn);
    // The live table starts as a copy, so setRoute() never alters m_builtIn and resetRoute() can
    // restore from it.
    m_routes = m_builtIn;
}

bool SandboxServer::listen(quint16 port)
{
    // listen() gives 0 on failure, and then no second origin is tried.
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        return false;
    // The whole of 127/8 is this machine on Linux; elsewhere the other origin may be missing,
    // and only the frames that come from it stay empty.
    m_otherPort = m_http->listen(QHostAddress(QStringLiteral("127.0.0.2")), 0);
    return true;
}

QString SandboxServer::otherOriginText() const
{
    if (m_otherPort == 0)
        return QStringLiteral("http://127.0.0.2");
    return QStringLiteral("http://127.0.0.2:%1").arg(m_otherPort);
}

QUrl SandboxServer::baseUrl() const
{
    return QUrl(baseText());
}

QString SandboxServer::baseText() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QList<SandboxRequest> SandboxServer::requests(const QString& path) const
{
    QList<SandboxRequest> found;
    for (const SandboxRequest& request : m_requests) {
        // Paths are compared as stored, so the caller must pass the normalised form, without a
        // leading slash.
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void SandboxServer::setRoute(const QString& path, Handler handler)
{
    m_routes.insert(normalisedPath(path), std::move(handler));
}

void SandboxServer::resetRoute(const QString& path)
{
    const QString key = normalisedPath(path);
    // A path with no built-in answer is removed altogether rather than left with the override.
    if (m_builtIn.contains(key))
        m_routes.insert(key, m_builtIn.value(key));
    else
        m_routes.remove(key);
}

QByteArray SandboxServer::fixture(const QString& name) const
{
    QFile file(QStringLiteral(":/sandbox/fixtures/%1").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Every "{{BASE}}" is replaced, so fixture URLs point at the current port.
    return file.readAll().replace("{{BASE}}", baseText().toUtf8());
}

SandboxReply SandboxServer::handle(const SandboxRequest& request)
{
    // Requests are recorded before routing, so unknown paths are kept and logged too.
    m_requests.append(request);
    m_log.logRequest(request);
    // The route table is checked first, so an override also shadows the page and image paths.
    if (const auto route = m_routes.constFind(request.path); route != m_routes.constEnd())
        return route.value()(request);
    if (SandboxPages::isPagePath(request.path))
        return SandboxPages::page(request.path, baseText(), otherOriginText());
    if (SandboxPages::isImagePath(request.path))
        return SandboxPages::image(request.path);
    return SandboxReply::fail(404, QStringLiteral("接口不存在"));
}

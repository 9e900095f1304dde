#include "platform/LoopbackFetch.h"

#include "core/LogCategories.h"
#include "core/TransferLimits.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
QNetworkAccessManager* network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

DeadlineWatch* deadlines()
{
    static QPointer<DeadlineWatch> watch;
    if (!watch)
        watch = new DeadlineWatch(QCoreApplication::instance());
    return watch;
}

int& deadlineMs()
{
    static int ms = LoopbackFetch::kDeadlineMs;
    return ms;
}
} // namespace

namespace LoopbackFetch {

bool isLoopbackUrl(const QUrl& url)
{
    const QString host = url.host();
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return url.isValid() && web && loopback;
}

void setDeadline(int ms)
{
    deadlineMs() = ms > 0 ? ms : kDeadlineMs;
}

void get(const QUrl& url, qint64 maxBytes, const QObject* context, Completion completion)
{
    if (!isLoopbackUrl(url)) {
        QTimer::singleShot(0, context, [completion = std::move(completion)] { completion({}); });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network()->get(request);
    auto body = std::make_shared<CappedBody>(maxBytes);
    // The declared length is checked with the first bytes; the counted one as they come.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
        if (!body->readFrom(reply))
            reply->abort();
    });
    const QPointer<QNetworkReply> guarded(reply);
    deadlines()->watch(reply, deadlineMs(), [guarded] {
        if (guarded)
            guarded->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // A caller gone first needs no answer: the transfer ends with it. The reply is cut loose
    // before the abort, whose "finished" would otherwise call back into the caller while it is
    // being torn down (its own connections go only after "destroyed").
    QObject::connect(context, &QObject::destroyed, reply, [reply] {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    });
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, body, completion = std::move(completion)] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool whole = body->readFrom(reply);
        const bool ok = whole && reply->error() == QNetworkReply::NoError && status == 200;
        if (body->tooLarge())
            qCWarning(lcApp).noquote() << "stand-in answer abandoned: more than" << body->cap() << "bytes from"
                                       << reply->url().toDisplayString(QUrl::RemoveQuery);
        completion({ok, ok ? body->bytes() : QByteArray(), body->bytes().size()});
    });
}

} // namespace LoopbackFetch

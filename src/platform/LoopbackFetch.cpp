#include "platform/LoopbackFetch.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {
QNetworkAccessManager* network()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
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

void get(const QUrl& url, qint64 maxBytes, const QObject* context, Completion completion)
{
    if (!isLoopbackUrl(url)) {
        QTimer::singleShot(0, context, [completion = std::move(completion)] { completion(false, {}); });
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kDeadlineMs);
    QNetworkReply* reply = network()->get(request);
    // The declared length is checked before the body is waited for; the counted one as it comes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > maxBytes)
            reply->abort();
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
    QObject::connect(reply, &QNetworkReply::finished, context,
                     [reply, maxBytes, completion = std::move(completion)] {
                         const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         const QByteArray body =
                             reply->error() == QNetworkReply::NoError && status == 200 ? reply->readAll() : QByteArray();
                         const bool ok = reply->error() == QNetworkReply::NoError && status == 200
                                         && body.size() <= maxBytes;
                         completion(ok, ok ? body : QByteArray());
                     });
}

} // namespace LoopbackFetch

/*
 * Fetches one image over http or https and decodes its bytes into a QImage. download checks the
 * URL, sends a GET through one shared network manager and attaches redirect, size and deadline
 * aborts to the reply. When the reply finishes, download reads at most one byte past the cap and
 * hands the bytes to decode. A refused URL or a failed transfer gives the completion a null image.
 * The completion is skipped when a non-null context has been destroyed in the meantime.
 */
#include "core/ImageLoader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {
constexpr int kMaxRedirects = 5;

// Defers the null-image completion to a later event-loop turn, so a refused download never calls
// back inside download().
void finishLater(const QObject* context, ImageLoader::Completion completion)
{
    if (!completion)
        return;
    QPointer<const QObject> guard(context);
    // Keeps "no context given" apart from "context destroyed", since a null guard alone would look
    // the same in both cases.
    const bool bound = context != nullptr;
    QTimer::singleShot(0, [guard, bound, completion = std::move(completion)] {
        if (!bound || guard)
            completion(QImage());
    });
}
} // namespace

bool ImageLoader::isDownloadable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QNetworkAccessManager* ImageLoader::networkManager()
{
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

QImage ImageLoader::decode(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A small file that declares huge dimensions decodes to a null image instead of allocating
    // more than 64 MB.
    reader.setAllocationLimit(allocationLimitMegabytes);
    reader.setAutoTransform(true);
    return reader.read();
}

QNetworkReply* ImageLoader::download(const QUrl& url, const QObject* context, Completion completion)
{
    if (!isDownloadable(url)) {
        qInfo().noquote() << "image download refused (http or https only):"
                          << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        finishLater(context, std::move(completion));
        return nullptr;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::PreferCache);
    QNetworkReply* reply = networkManager()->get(request);

    // Redirect targets pass the same rule as the first URL.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (!isDownloadable(target))
            reply->abort();
    });
    // Too large, announced or received: stop at once.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 when the size is unknown, so then only the received count can trigger this;
        // an announced 20 MB body aborts before any of it arrives.
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
    // Abort ends the reply with an error, so the deadline leads to a null image through the
    // finished handler.
    QTimer::singleShot(deadlineMs, reply, [reply] { reply->abort(); });

    const bool bound = context != nullptr;
    QPointer<const QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, bound, guard, completion = std::move(completion)] {
                         // Deferred deletion keeps reply valid for the rest of this lambda.
                         reply->deleteLater();
                         QImage image;
                         const int status =
                             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                         if (reply->error() == QNetworkReply::NoError && status / 100 == 2) {
                             // Reading one byte past the cap tells an oversized body apart from
                             // one exactly at the cap, so an oversized body is rejected rather
                             // than truncated and decoded.
                             const QByteArray data = reply->read(maxBytes + 1);
                             if (data.size() <= maxBytes)
                                 image = decode(data);
                         }
                         if (completion && (!bound || guard))
                             completion(image);
                     });
    return reply;
}

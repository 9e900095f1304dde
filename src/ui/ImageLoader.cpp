/*
 * Runs single image downloads for C++ through one process-wide image network manager, whose
 * deadline the deadline accessors read and set for later downloads. The URL is checked first; when
 * the reply finishes, its status is checked and its body decoded. The completion is wrapped so it
 * is skipped once its context is destroyed.
 */
#include "ui/ImageLoader.h"

#include "core/ApiSessionClient.h"
#include "core/LogCategories.h"
#include "platform/ImageDecode.h"
#include "ui/ImageNetwork.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {
ImageNetworkManager* manager()
{
    // Made on first call, owned by the application object, and shared by every download.
    static ImageNetworkManager* shared = new ImageNetworkManager(QCoreApplication::instance());
    return shared;
}

// Runs the completion unless the requester is gone (a null context binds to nothing).
ImageLoader::Completion bound(const QObject* context, ImageLoader::Completion completion)
{
    // isBound tells a null context, which always runs, from a destroyed one, whose guard is null.
    return [guard = QPointer<const QObject>(context), isBound = context != nullptr,
            completion = std::move(completion)](const QImage& image) {
        if (completion && (!isBound || guard))
            completion(image);
    };
}
} // namespace

int ImageLoader::deadline()
{
    return manager()->deadline();
}

void ImageLoader::setDeadline(int milliseconds)
{
    // Zero or less keeps the current deadline.
    if (milliseconds > 0)
        manager()->setDeadline(milliseconds);
}

bool ImageLoader::isDownloadable(const QUrl& url)
{
    return ApiSessionClient::isAllowedUrl(url);
}

QImage ImageLoader::decode(const QByteArray& data)
{
    return decodeImage(data, allocationLimitMegabytes);
}

QNetworkReply* ImageLoader::download(const QUrl& url, const QObject* context, Completion completion)
{
    Completion done = bound(context, std::move(completion));
    if (!isDownloadable(url)) {
        qCInfo(lcRoad).noquote() << "image download refused (https, or http on this machine):"
                          << url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        // Deferred so even a refusal completes after download() has returned.
        QTimer::singleShot(0, QCoreApplication::instance(), [done] { done(QImage()); });
        return nullptr;
    }
    QNetworkReply* reply = manager()->get(QNetworkRequest(url));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        // Deleted later because the reply is still emitting finished.
        reply->deleteLater();
        QImage image;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A reply with no HTTP status counts on its error alone; 206 passes (206/100 is 2), 304
        // does not.
        const bool ok = reply->error() == QNetworkReply::NoError
                        && (!status.isValid() || status.toInt() / 100 == 2);
        if (ok)
            image = decode(reply->read(ImageNetwork::kSizeCap + 1));
        done(image);
    });
    return reply;
}

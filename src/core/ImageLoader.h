#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Downloads one image by URL (covers, share pictures, images a web page asks to save). Only
// http and https are fetched; redirects may not go from https to http; the whole download has a
// deadline and a size cap, and the bytes are decoded with an allocation limit, so a hostile or
// broken answer gives no image instead of exhausting memory. The completion runs once, on the
// main thread, with a null image on any failure; never when `context` was destroyed first.
class ImageLoader
{
public:
    using Completion = std::function<void(const QImage& image)>;

    static constexpr qint64 maxBytes = 10 * 1024 * 1024;
    static constexpr int allocationLimitMegabytes = 64;
    static constexpr int deadlineMs = 30000;

    // http or https with a host.
    static bool isDownloadable(const QUrl& url);
    // Starts a download; a URL that is not downloadable completes (later) with a null image
    // and returns nullptr.
    static QNetworkReply* download(const QUrl& url, const QObject* context, Completion completion);
    // Decodes image bytes within the allocation limit; a null image when they are no image.
    static QImage decode(const QByteArray& data);

    static QNetworkAccessManager* networkManager();
};

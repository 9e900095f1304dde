#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>

class QNetworkReply;

// Downloads one picture by URL for C++ (covers, share pictures, images a page saves), through
// the app's image network (ImageNetwork: https, or http on this machine; redirects checked; the
// shared disk cache; a size cap). The whole download has a deadline, and the bytes are decoded
// with an allocation limit, so a hostile or broken answer gives no image instead of exhausting
// memory. The completion runs once, on the main thread, with a null image on any failure; never
// when `context` was destroyed first.
class ImageLoader
{
public:
    using Completion = std::function<void(const QImage& image)>;

    static constexpr int allocationLimitMegabytes = 64;
    // How long a whole download may take: the image network's deadline (ImageNetwork::kDeadlineMs)
    // unless set otherwise.
    static int deadline();
    static void setDeadline(int milliseconds);

    // An address the image network fetches.
    static bool isDownloadable(const QUrl& url);
    // Starts a download; a URL that is not downloadable completes (later) with a null image
    // and returns nullptr.
    static QNetworkReply* download(const QUrl& url, const QObject* context, Completion completion);
    // Decodes image bytes within the allocation limit; a null image when they are no image.
    static QImage decode(const QByteArray& data);
};

#include "content/CoverImages.h"

#include <QAbstractNetworkCache>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QUrl>

#include <memory>

namespace CoverImages {

namespace {
QPointer<QAbstractNetworkCache>& heldCache()
{
    static QPointer<QAbstractNetworkCache> cache;
    return cache;
}

// Covers are small thumbnails; anything bigger is not decoded.
constexpr qint64 kMaxCoverBytes = 4 * 1024 * 1024;
constexpr int kMaxCoverSide = 4096;
} // namespace

void setCache(QAbstractNetworkCache* cache)
{
    heldCache() = cache;
}

QAbstractNetworkCache* cache()
{
    return heldCache();
}

QImage placeholder()
{
    static const QImage image = [] {
        QImage drawn(200, 146, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(QColor(242, 242, 242));
        QSvgRenderer renderer(QStringLiteral(":/Yarrowlet/assets/default_cover.svg"));
        if (renderer.isValid()) {
            QPainter painter(&drawn);
            renderer.render(&painter, QRectF(0, 0, drawn.width(), drawn.height()));
        }
        return drawn;
    }();
    return image;
}

QImage shown(const QString& url)
{
    QAbstractNetworkCache* cache = heldCache();
    const QUrl address(url);
    if (!cache || !address.isValid() || url.isEmpty())
        return placeholder();
    std::unique_ptr<QIODevice> data(cache->data(address));
    if (!data || data->size() > kMaxCoverBytes)
        return placeholder();
    QImageReader reader(data.get());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxCoverSide || size.height() > kMaxCoverSide)
        return placeholder();
    const QImage image = reader.read();
    return image.isNull() ? placeholder() : image;
}

} // namespace CoverImages

#include "content/CoverImages.h"

#include "ui/ImageNetwork.h"
#include "ui/PagedListModel.h"

#include <QAbstractNetworkCache>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include <memory>

namespace CoverImages {

namespace {
// Covers are small thumbnails; anything bigger is not decoded.
constexpr qint64 kMaxCoverBytes = 4 * 1024 * 1024;
constexpr int kMaxCoverSide = 4096;

// A manager of the list images' network: its cache is the one the lists load through.
QAbstractNetworkCache* imageCache()
{
    static ImageNetworkManager* manager = new ImageNetworkManager; // lives as long as the process
    return manager->cache();
}
} // namespace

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

QImage cached(const QString& url)
{
    // The address the row loaded: only one a list shows at all.
    const QUrl address = PagedListModel::imageUrl(url);
    QAbstractNetworkCache* cache = address.isEmpty() ? nullptr : imageCache();
    if (!cache)
        return {};
    std::unique_ptr<QIODevice> data(cache->data(address));
    if (!data || data->size() > kMaxCoverBytes)
        return {};
    QImageReader reader(data.get());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxCoverSide || size.height() > kMaxCoverSide)
        return {};
    return reader.read();
}

QImage shown(const QString& url)
{
    const QImage image = cached(url);
    return image.isNull() ? placeholder() : image;
}

} // namespace CoverImages

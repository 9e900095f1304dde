#include "image/TZImagePoster.h"

#include "model/TZImage.h"
#include "ui/QrCodeImage.h"

#include <QPainter>

#include <cmath>

namespace TZImagePoster {

qreal readFloat(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

Layout layout(const QSize& pixels, const TZImage& image)
{
    Layout result;
    result.poster = QSizeF(pixels.width() / 2.0, pixels.height() / 2.0);
    const qreal side = readFloat(image.tz_qr_size) / 2;
    result.qr = QRectF(readFloat(image.tz_qr_x) / 2, readFloat(image.tz_qr_y) / 2, side, side);
    return result;
}

QImage qrImage(const QString& text)
{
    const int width = QrCodeSymbolWidth(text);
    if (width == 0)
        return {};
    return QrCodeImage(text, qMax(qrImageSize, qreal(width)));
}

bool qrFits(const QString& text, const Layout& layout, qreal scale)
{
    const int width = QrCodeSymbolWidth(text);
    if (width == 0 || !layout.qr.isValid() || !(scale > 0))
        return false;
    // A code cut by the poster's edge does not scan.
    const QRectF poster(QPointF(0, 0), layout.poster);
    if (!poster.contains(layout.qr))
        return false;
    return layout.qr.width() * scale >= minimumPixelsPerModule * width;
}

Poster compose(const QImage& large, const TZImage& image, qreal scale)
{
    if (large.isNull() || !std::isfinite(scale) || scale <= 0)
        return {};
    const Layout l = layout(large.size(), image);
    const QSize pixels(qMax(1, qRound(l.poster.width() * scale)), qMax(1, qRound(l.poster.height() * scale)));
    Poster poster;
    poster.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    if (poster.image.isNull())
        return {};
    poster.image.fill(Qt::transparent);
    poster.image.setDevicePixelRatio(scale);

    QPainter painter(&poster.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), l.poster), large);
    if (qrFits(image.tz_qr_url, l, scale)) {
        const QImage qr = qrImage(image.tz_qr_url);
        // Enlarged, the modules keep hard edges; reduced, they are averaged rather than dropped.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, l.qr.width() * scale < qr.width());
        painter.drawImage(l.qr, qr);
        poster.hasQrCode = true;
    }
    painter.end();
    return poster;
}

} // namespace TZImagePoster

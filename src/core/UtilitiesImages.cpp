// Utilities: fitting sizes, cropping, scaling and shrinking images to a JPEG size limit.
#include "core/Utilities.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace {
// The limit taken by shrinkImage and dataWithImage is in these units of 1,048,576 bytes.
constexpr double kMegabyte = 1024.0 * 1024.0;
// Bounds the shrink loop so that a limit it cannot reach still ends.
constexpr int kMaxPasses = 1024;

// The 1e-6 tolerance keeps 200.0000001 at 200, while 200.4 still rounds up to 201.
int pixels(double value)
{
    // A size computed in floating point that is meant to be whole stays whole.
    return int(std::ceil(value - 1e-6));
}

QImage decodeJpeg(const QByteArray& data)
{
    QImage image;
    image.loadFromData(data, "JPEG");
    return image;
}

double megabytes(const QByteArray& data)
{
    return data.size() / kMegabyte;
}

// The image drawn at drawSize into an opaque canvas of canvasSize, at offset.
QImage drawOpaque(const QImage& image, QSize canvasSize, QPointF offset, QSizeF drawSize)
{
    if (canvasSize.isEmpty())
        return QImage();
    // RGB32 with a black fill: transparent areas, and any part of the canvas the drawn image does
    // not cover, end up black.
    QImage canvas(canvasSize, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(offset, drawSize), image);
    return canvas;
}
} // namespace

QByteArray Utilities::jpegData(const QImage& image, double quality)
{
    QByteArray data;
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    // Quality 0..1 becomes the writer's 0..100: 0.855 gives 86, and values outside the range are
    // clamped.
    writer.setQuality(std::clamp(int(std::lround(quality * 100)), 0, 100));
    // An image with alpha is converted to RGB32 before it is written as JPEG.
    writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_RGB32) : image);
    return data;
}

// Scales down only, keeping the aspect ratio, and centres the result in the box: 800x600 in
// 400x400 becomes 400x300 at (0, 50).
QRectF Utilities::size(const QSizeF& size, const QSizeF& box)
{
    QSizeF fitted = size;
    if (fitted.width() > box.width() && fitted.width() > 0) {
        fitted = QSizeF(box.width(), fitted.height() * box.width() / fitted.width());
    }
    if (fitted.height() > box.height() && fitted.height() > 0) {
        fitted = QSizeF(fitted.width() * box.height() / fitted.height(), box.height());
    }
    return QRectF((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

QImage Utilities::scaleToSize(const QImage& image, const QSizeF& target)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return image;
    // The larger ratio makes both sides reach at least the target: 1000x500 into 200x200 gives
    // max(0.2, 0.4) = 0.4, so 400x200; s > 1 returns the image as it is.
    const double s = std::max(target.width() / image.width(), target.height() / image.height());
    if (s > 1)
        return image;
    return image.scaled(pixels(image.width() * s), pixels(image.height() * s),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Utilities::getImageFromImage(const QImage& image, double rate)
{
    if (image.isNull() || rate <= 0)
        return image;
    const double w = image.width();
    const double h = image.height();
    const double ratio = w / h;
    if (ratio == rate)
        return image;
    // A centred crop to the rate: 1000x500 at rate 1 has a ratio of 2, so the crop is 500x500,
    // drawn offset by (-250, 0); a crop wider than 640 gets a canvas capped at 640 wide with the
    // same ratio.
    double cropWidth = ratio < rate ? w : h * rate;
    double cropHeight = ratio < rate ? w / rate : h;
    if (cropWidth > 640) {
        cropHeight = cropHeight / cropWidth * 640;
        cropWidth = 640;
    }
    return drawOpaque(image, QSize(pixels(cropWidth), pixels(cropHeight)),
                      QPointF(-(w - cropWidth) / 2, -(h - cropHeight) / 2), QSizeF(w, h));
}

namespace {
struct ShrinkResult
{
    QImage image;
    QByteArray data;
};

ShrinkResult shrink(const QImage& original, double limit)
{
    // The best quality is tried first; if it already fits, its decoded pixels and bytes are
    // returned together.
    const QByteArray full = Utilities::jpegData(original, 1.0);
    if (megabytes(full) <= limit)
        return {decodeJpeg(full), full};

    QImage image = original;
    double q = 1.0;
    double f = 0;
    int steps = 0;
    int passes = 0;
    QByteArray atQ = full;
    do {
        const double s = megabytes(atQ);
        // The quality moves toward the limit: at q = 1, with a limit of 1 and a size of 2 MB, q
        // becomes 0.97 × (1 + 0.5) / 2 = 0.7275.
        q = s > 0 ? 0.97 * (q + q * limit / s) / 2 : q;
        // f holds the first quality of each round and later sets the scale factor.
        if (f == 0)
            f = q;
        // Two passes change only the quality; the third pass, or any pass where q drops below 0.1,
        // resizes instead.
        if (steps < 2 && q >= 0.1) {
            ++steps;
        } else {
            // The quality alone does not get there: make the picture smaller.
            image = decodeJpeg(Utilities::jpegData(image, 1.0));
            // With f = 0.7275, k ≈ 0.838, so a 2000 px side becomes 1675; the canvas size rounds
            // down and the drawn size rounds up so the edges are covered.
            const double k = 0.97 * (f + 1) / 2;
            const QSize canvas(int(std::floor(image.width() * k)), int(std::floor(image.height() * k)));
            image = drawOpaque(image, canvas, QPointF(0, 0),
                               QSizeF(std::ceil(image.width() * k), std::ceil(image.height() * k)));
            steps = 0;
            f = 0;
            // After a resize the next encoding is at full quality and a new round begins.
            q = 1.0;
        }
        ++passes;
        atQ = Utilities::jpegData(image, q);
    } while (megabytes(atQ) > limit && passes < kMaxPasses);

    // If all passes run out, the bytes come from quality 0.1 and can still be above the limit; the
    // image returned here is not decoded from those bytes.
    if (megabytes(atQ) > limit)
        return {image, Utilities::jpegData(image, 0.1)};
    // Decoding atQ makes the returned image match the returned bytes exactly.
    return {decodeJpeg(atQ), atQ};
}
} // namespace

QImage Utilities::shrinkImage(const QImage& image, double maxMegabytes)
{
    // This runs the whole shrink; calling dataWithImage as well would encode everything a second
    // time.
    return shrink(image, maxMegabytes).image;
}

QByteArray Utilities::dataWithImage(const QImage& image, double maxMegabytes)
{
    return shrink(image, maxMegabytes).data;
}

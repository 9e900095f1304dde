#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class TZImage;

// The poster of an earning image: the large image at half its pixel size in points, with the QR
// code of the image's link drawn where the server placed it. The server gives the QR position and
// side as texts in pixels of the large image; they are read as floats and halved.
namespace TZImagePoster {

// The QR code's side before it is drawn into the poster.
constexpr qreal qrImageSize = 120;
// Device pixels a module needs in the composed poster to stay readable.
constexpr qreal minimumPixelsPerModule = 2;

struct Layout
{
    QSizeF poster; // points
    QRectF qr;     // points, in the poster
};

// The poster's size and the QR rectangle for a large image of `pixels`.
Layout layout(const QSize& pixels, const TZImage& image);

// A server text as a float: a number gives its value, anything else (or a value that is not
// finite) 0.
qreal readFloat(const QString& text);

struct Poster
{
    QImage image;        // the composed poster (device pixel ratio = the scale); null when no large image
    bool hasQrCode = false; // false: the image is the large image alone
};

// The QR image for the poster: `qrImageSize` points when the symbol fits in that, else the
// smallest size that holds it. Null when the text makes no symbol.
QImage qrImage(const QString& text);

// Whether the QR rectangle of the layout carries the text's code readably at `scale`: inside the
// poster and at least minimumPixelsPerModule device pixels per module.
bool qrFits(const QString& text, const Layout& layout, qreal scale);

// Draws the large image into (0, 0, poster) and the QR code into its rectangle, at `scale`
// device pixels per point. When the QR code cannot be drawn readably the poster is the large
// image alone and hasQrCode is false.
Poster compose(const QImage& large, const TZImage& image, qreal scale);

} // namespace TZImagePoster

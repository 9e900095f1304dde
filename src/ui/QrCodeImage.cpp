/*
 * Encodes text with libqrencode and paints the symbol into a white square image, every dark module
 * a black rectangle whose edges are rounded onto the pixel grid. encode() hands back the QRcode in
 * a unique_ptr whose deleter calls QRcode_free, so each return path releases it. Both public
 * functions encode the text themselves, so QrCodeSymbolWidth gives callers the smallest size
 * QrCodeImage accepts.
 */
#include "ui/QrCodeImage.h"

#include <QPainter>

#include <qrencode.h>

#include <cmath>
#include <memory>

namespace {
struct QrCodeFree
{
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrCodePtr = std::unique_ptr<QRcode, QrCodeFree>;

QrCodePtr encode(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // libqrencode reads a C string: a NUL would silently cut the text short.
    if (bytes.isEmpty() || bytes.contains('\0'))
        return nullptr;
    return QrCodePtr(QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
}

// The pixel edge of module boundary `index` when `modules` modules share `side` pixels.
int edge(int index, int modules, int side)
{
    // Rounds to the nearest pixel; e.g. 25 modules over 110 pixels: edge(1) = 122/25 = 4, edge(2)
    // = 232/25 = 9, so modules get 4 or 5 pixels.
    return int((qint64(index) * side + modules / 2) / modules);
}
} // namespace

int QrCodeSymbolWidth(const QString& text)
{
    const QrCodePtr code = encode(text);
    return code ? code->width + 2 * QrCodeQuietZone : 0;
}

QImage QrCodeImage(const QString& text, qreal size)
{
    const QrCodePtr code = encode(text);
    if (!code || !std::isfinite(size))
        return {};
    const int modules = code->width + 2 * QrCodeQuietZone;
    const qreal floored = std::floor(size);
    // Below `modules` pixels some module would round to zero width.
    if (floored < modules || floored > QrCodeMaximumSide)
        return {};
    const int side = int(floored);

    QImage image(side, side, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const unsigned char* data = code->data;
    for (int row = 0; row < code->width; ++row) {
        // Boundaries are offset by the quiet zone so the symbol starts after the white margin.
        const int top = edge(row + QrCodeQuietZone, modules, side);
        const int bottom = edge(row + QrCodeQuietZone + 1, modules, side);
        // `data` advances once per module, reading the width × width bytes row by row.
        for (int column = 0; column < code->width; ++column, ++data) {
            // Bit 0 of each byte: 1 is a dark module.
            if (!(*data & 1))
                continue;
            const int left = edge(column + QrCodeQuietZone, modules, side);
            const int right = edge(column + QrCodeQuietZone + 1, modules, side);
            painter.fillRect(left, top, right - left, bottom - top, Qt::black);
        }
    }
    painter.end();
    return image;
}

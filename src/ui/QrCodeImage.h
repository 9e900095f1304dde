#pragma once

#include <QImage>
#include <QString>

// QR codes drawn into posters (image posters, invite posters).
//
// The symbol is libqrencode's encoding of the text's UTF-8 bytes: automatic version, error
// correction level L, 8-bit mode, case-sensitive. It is drawn with a quiet zone of
// `QrCodeQuietZone` modules on each side: black modules on white, every module a whole number
// of pixels (neighbours differ by at most one pixel), no smoothing.

// Modules of white margin drawn around the symbol on each side.
constexpr int QrCodeQuietZone = 2;

// The largest side drawn, in pixels (a larger size gives a null image rather than a huge one).
constexpr int QrCodeMaximumSide = 4096;

// Modules across the drawn code, quiet zone included; 0 when the text cannot be encoded (empty,
// holding a NUL character, or too long for any symbol version).
int QrCodeSymbolWidth(const QString& text);

// The square image of the text's QR code, `size` points on a side at device pixel ratio 1
// (the size is taken down to a whole pixel). A null image when the text cannot be encoded or
// when the size is smaller than QrCodeSymbolWidth(text), i.e. a module would get no pixel (or
// larger than QrCodeMaximumSide).
QImage QrCodeImage(const QString& text, qreal size);

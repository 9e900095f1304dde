#pragma once

#include "model/TZImage.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

// One cell of the poster grid: a white card with the poster's small image, its price and how
// often its QR code was scanned. The geometry is in points; (w, h) is the cell's size.
namespace TZImageListCell {

// The reuse identifier of the grid's cells.
inline const QString identifier = QStringLiteral("_TZImageListCell_");

// The grid's item size for a view `viewWidth` wide: two columns with item spacing 10.
QSizeF itemSize(double viewWidth);
// The card inside a cell: 10 from the top; 10 from the left in the first column, 0 in the
// second, so both columns keep a 10 pt gap.
QRectF cardFrame(int index, const QSizeF& cell);
// The small image: the card's width, two thirds as high.
QRectF coverFrame(double cardWidth);
QRectF moneyFrame(double cardWidth);
// The scan count starts after the price, or where the price would be when it is hidden (and is
// then wider).
QRectF readFrame(double cardWidth, bool showsMoney);

// What the cell shows of a poster.
QString moneyText(const TZImage& image);   // "￥%@" with the price
bool showsMoney(const TZImage& image);     // for "showPrice" 0 or 1
QString readText(const TZImage& image);    // "扫码数：%@" with the scan count

// The cell's save-and-share, for the picture its cover shows (null while it has not loaded): the
// "保存本地并分享" panel, whose button saves the picture to the photo album and then shows the
// image-saved card (QQ and WeChat open their apps); without a picture, or when the album refuses
// it, the error "保存失败". The grid's cells have no button that runs it.
void shareAction(const QImage& cover);

// The texts a cell starts with, before a poster is shown.
inline const QString initialMoneyText = QStringLiteral("￥0.00");
inline const QString initialReadText = QStringLiteral("扫码数:0");

} // namespace TZImageListCell

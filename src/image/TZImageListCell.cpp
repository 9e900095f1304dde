#include "image/TZImageListCell.h"

#include "share/SavePictureShare.h"
#include "ui/AppScreen.h"

namespace TZImageListCell {

QSizeF itemSize(double viewWidth)
{
    return QSizeF((viewWidth - 10) * 0.5, (viewWidth - 10) / 3 + 40);
}

QRectF cardFrame(int index, const QSizeF& cell)
{
    return QRectF(index % 2 == 0 ? 10 : 0, 10, cell.width() - 10, cell.height() - 10);
}

QRectF coverFrame(double cardWidth)
{
    return QRectF(0, 0, cardWidth, cardWidth * 2 / 3);
}

QRectF moneyFrame(double cardWidth)
{
    return QRectF(10, coverFrame(cardWidth).bottom() + 10, 60, 20);
}

QRectF readFrame(double cardWidth, bool showsMoney)
{
    const QRectF money = moneyFrame(cardWidth);
    const double top = coverFrame(cardWidth).height() + 8.5;
    if (showsMoney)
        return QRectF(money.right(), top, cardWidth - 70, 20);
    return QRectF(money.left(), top, cardWidth - 20, 20);
}

QString moneyText(const TZImage& image)
{
    return QStringLiteral("￥%1").arg(image.tz_price);
}

bool showsMoney(const TZImage& image)
{
    return image.tz_showPrice == 0 || image.tz_showPrice == 1;
}

QString readText(const TZImage& image)
{
    return QStringLiteral("扫码数：%1").arg(image.tz_scan_count);
}

void shareAction(const QImage& cover)
{
    SavePictureShare::open(cover, AppScreen::width());
}

} // namespace TZImageListCell

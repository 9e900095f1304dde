#include "model/TZImage.h"

void TZImage::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    tz_id = Read::text(o, QStringLiteral("id"));
    tz_image_small = Read::text(o, QStringLiteral("imageSmall"))
        + QStringLiteral("?imageView2/2/w/600/h/400");
    tz_image_large = Read::formatted(o, QStringLiteral("imageBig"));
    tz_price = Read::text(o, QStringLiteral("income"));
    tz_isHighPrice = Read::integer(o, QStringLiteral("isHighPrice"));
    tz_showPrice = Read::integer(o, QStringLiteral("showPrice"));
    tz_scan_count = Read::text(o, QStringLiteral("scanCount"));
    tz_qr_x = Read::text(o, QStringLiteral("startX"));
    tz_qr_y = Read::text(o, QStringLiteral("startY"));
    tz_qr_size = Read::text(o, QStringLiteral("size"));
    tz_qr_url = Read::text(o, QStringLiteral("codeUrl"));
    tz_image_width = Read::text(o, QStringLiteral("imageWidth"));
    tz_image_height = Read::text(o, QStringLiteral("imageHeight"));
    tz_wx = Read::object(o, QStringLiteral("weixin"));
}

const RoleTable<TZImage>& TZImage::roles()
{
    static const RoleTable<TZImage> table = RoleTable<TZImage>()
                                                .field("tz_id", &TZImage::tz_id)
                                                .image("tz_image_small", &TZImage::tz_image_small)
                                                .image("tz_image_large", &TZImage::tz_image_large)
                                                .field("tz_price", &TZImage::tz_price)
                                                .field("tz_isHighPrice", &TZImage::tz_isHighPrice)
                                                .field("tz_showPrice", &TZImage::tz_showPrice)
                                                .field("tz_scan_count", &TZImage::tz_scan_count);
    return table;
}

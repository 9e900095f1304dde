/*
 * Reads one image-earning poster from a JSON object and declares which of its fields a grid cell
 * exposes as list roles.
 */
#include "model/TZImage.h"

void TZImage::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    // A non-object element leaves every field at its default, including an empty tz_image_small
    // without the resize suffix.
    if (!fields.isObject())
        return;
    tz_id = fields.text(u"id");
    // The suffix is appended even when "imageSmall" is missing, and the field then holds only the
    // suffix.
    tz_image_small = fields.text(u"imageSmall")
        + QStringLiteral("?imageView2/2/w/600/h/400");
    tz_image_large = fields.formatted(u"imageBig");
    tz_price = fields.text(u"income");
    tz_isHighPrice = fields.integer(u"isHighPrice");
    tz_showPrice = fields.integer(u"showPrice");
    tz_scan_count = fields.text(u"scanCount");
    tz_qr_x = fields.text(u"startX");
    tz_qr_y = fields.text(u"startY");
    tz_qr_size = fields.text(u"size");
    tz_qr_url = fields.text(u"codeUrl");
    tz_image_width = fields.text(u"imageWidth");
    tz_image_height = fields.text(u"imageHeight");
    tz_wx = fields.object(u"weixin");
}

const RoleTable<TZImage>& TZImage::roles()
{
    // Built on the first call and shared afterwards. The QR placement, size, dimensions and WeChat
    // settings get no role and are read from the record itself; the two image roles are of the
    // ImageUrl kind.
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

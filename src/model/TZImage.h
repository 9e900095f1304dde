#pragma once

#include "model/BaseList.h"
#include "model/RoleTable.h"

#include <optional>

// One poster of image earning.
class TZImage : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString tz_id;          // "id": "contentId" of its share report
    QString tz_image_small; // "imageSmall" + "?imageView2/2/w/600/h/400", always
    QString tz_image_large; // "imageBig", formatted text
    QString tz_price;       // "income"
    int tz_isHighPrice = 0;
    int tz_showPrice = 0;
    QString tz_scan_count;  // "scanCount"
    QString tz_qr_x;        // "startX", poster pixels
    QString tz_qr_y;        // "startY"
    QString tz_qr_size;     // "size"
    QString tz_qr_url;      // "codeUrl": the text of the QR code
    QString tz_image_width;
    QString tz_image_height;
    std::optional<QJsonObject> tz_wx; // "weixin": WeChat settings ("appId")

    // What a grid cell shows of a poster.
    static const RoleTable<TZImage>& roles();
};

// A page of posters.
using TZImageList = TypedList<TZImage>;

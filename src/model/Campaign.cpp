#include "model/Campaign.h"

void Campaign::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    id = fields.formatted(u"id");
    title = fields.formatted(u"title");
    total = fields.formatted(u"total");
    taked = fields.formatted(u"taked");
    // Both texts are filled in one pass, so a "%" sent by the service stays plain text.
    if (JsonValue::leadingInt(total) != 0)
        pecent = QStringLiteral("红包总数：%1/%2个").arg(taked, total);
}

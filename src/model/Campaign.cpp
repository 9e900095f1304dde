#include "model/Campaign.h"

void Campaign::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    id = Read::formatted(o, QStringLiteral("id"));
    title = Read::formatted(o, QStringLiteral("title"));
    total = Read::formatted(o, QStringLiteral("total"));
    taked = Read::formatted(o, QStringLiteral("taked"));
    // Both texts are filled in one pass, so a "%" sent by the service stays plain text.
    if (JsonValue::leadingInt(total) != 0)
        pecent = QStringLiteral("红包总数：%1/%2个").arg(taked, total);
}

#include "model/Gift.h"

void Gift::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    id = Read::formatted(o, QStringLiteral("id"));
    title = Read::text(o, QStringLiteral("title"));
    remark = Read::text(o, QStringLiteral("remark"));
    type = Read::formatted(o, QStringLiteral("type"));
    money = Read::text(o, QStringLiteral("money"));
}

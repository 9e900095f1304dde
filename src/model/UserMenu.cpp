#include "model/UserMenu.h"

void UserMenu::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    ico = Read::text(o, QStringLiteral("ico"));
    key = Read::text(o, QStringLiteral("key"));
    name = Read::text(o, QStringLiteral("name"));
    sort = Read::integer(o, QStringLiteral("sort"));
    type = Read::integer(o, QStringLiteral("type"));
    url = Read::text(o, QStringLiteral("url"));
}

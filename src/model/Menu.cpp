#include "model/Menu.h"

void Menu::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    // A null element of a channel array reads nothing: every field stays zero, page too.
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    type = Read::integer(o, QStringLiteral("id"));
    page = 1;
    sort = Read::integer(o, QStringLiteral("sort"));
    status = Read::integer(o, QStringLiteral("status"));
    name = Read::text(o, QStringLiteral("type"));
}

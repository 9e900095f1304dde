#include "model/BaseList.h"

void BaseList::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    count = Read::integer(o, QStringLiteral("count"));
    lastPage = Read::integer(o, QStringLiteral("lastPage"));
    type = Read::integer(o, QStringLiteral("type"));
}

void BaseList::readPageKeys(const QJsonValue& attribute)
{
    // "count", "lastPage" and "type" were read by BaseList::initWithAttribute from the same
    // object; a typed page adds its number.
    if (attribute.isObject())
        page = Read::integer(attribute.toObject(), QStringLiteral("page"));
}

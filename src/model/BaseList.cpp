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
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    count = Read::integer(o, QStringLiteral("count"));
    lastPage = Read::integer(o, QStringLiteral("lastPage"));
    type = Read::integer(o, QStringLiteral("type"));
    page = Read::integer(o, QStringLiteral("page"));
}

#include "model/BaseModel.h"

void BaseModel::initWithAttribute(const QJsonValue& attribute)
{
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    msg = Read::text(o, QStringLiteral("reason"));
    if (auto result = Read::object(o, QStringLiteral("result")))
        data = *result;
    code = Read::integer(o, QStringLiteral("error_code"));
}

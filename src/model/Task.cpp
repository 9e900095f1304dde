#include "model/Task.h"

void Task::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    avatar = Read::text(o, QStringLiteral("avatar"));
    award = Read::text(o, QStringLiteral("award"));
    callUrl = Read::text(o, QStringLiteral("callUrl"));
    completeNum = Read::text(o, QStringLiteral("completeNum"));
    createDatetime = Read::text(o, QStringLiteral("createDatetime"));
    createTime = Read::text(o, QStringLiteral("createTime"));
    joinExpireTime = Read::integer(o, QStringLiteral("joinExpireTime"));
    joinTime = Read::text(o, QStringLiteral("joinTime"));
    descri = Read::text(o, QStringLiteral("description"));
    detail = Read::text(o, QStringLiteral("detail"));
    endTime = Read::text(o, QStringLiteral("endTime"));
    expireTime = Read::text(o, QStringLiteral("expireTime"));
    id = Read::text(o, QStringLiteral("id"));
    joinNum = Read::integer(o, QStringLiteral("joinNum"));
    mission = Read::text(o, QStringLiteral("mission"));
    num = Read::integer(o, QStringLiteral("num"));
    startTime = Read::text(o, QStringLiteral("startTime"));
    status = Read::integer(o, QStringLiteral("status"));
    title = Read::text(o, QStringLiteral("title"));
    type = Read::text(o, QStringLiteral("type"));
    typeName = Read::text(o, QStringLiteral("typeName"));
    endDiff = Read::text(o, QStringLiteral("endDiff"));
}

#include "model/TaskGroup.h"

namespace {
std::optional<TaskGroup::Group> readGroup(const QJsonObject& o, const QString& key, int type)
{
    QList<Task> tasks = makeRecords<Task>(Read::array(o, key));
    if (tasks.isEmpty())
        return std::nullopt;
    for (Task& task : tasks)
        task.status = type;
    return TaskGroup::Group{tasks, type};
}
} // namespace

void TaskGroup::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    todayCompleteMoney = Read::text(o, QStringLiteral("todayCompleteMoney"));
    lastTimeStart = Read::text(o, QStringLiteral("lastTimeStart"));
    joinMoney = Read::text(o, QStringLiteral("joinMoney"));
    joinMessage = Read::formatted(o, QStringLiteral("joinMessage"));
    auditGroup = readGroup(o, QStringLiteral("checkingList"), 0);
    completeGroup = readGroup(o, QStringLiteral("completeList"), 4);
    expireGroup = readGroup(o, QStringLiteral("expireList"), 5);
    myJoinGroup = readGroup(o, QStringLiteral("myJoinList"), 1);
    openGroup = readGroup(o, QStringLiteral("openList"), 3);
    startGroup = readGroup(o, QStringLiteral("startList"), 2);
}

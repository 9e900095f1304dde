/*
 * Reads the mission list's summary texts and its six optional groups. readGroup builds each group
 * from one array key and tags it with a fixed type.
 */
#include "model/TaskGroup.h"

namespace {
std::optional<TaskGroup::Group> readGroup(const JsonFields& fields, QStringView key, int type)
{
    QList<Task> tasks = makeRecords<Task>(fields, key);
    // When makeRecords yields no missions the group stays absent, so a present group is never
    // empty.
    if (tasks.isEmpty())
        return std::nullopt;
    for (Task& task : tasks)
        task.status = type;
    return TaskGroup::Group{tasks, type};
}
} // namespace

void TaskGroup::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    todayCompleteMoney = fields.text(u"todayCompleteMoney");
    lastTimeStart = fields.text(u"lastTimeStart");
    joinMoney = fields.text(u"joinMoney");
    joinMessage = fields.formatted(u"joinMessage");
    auditGroup = readGroup(fields, u"checkingList", 0);
    completeGroup = readGroup(fields, u"completeList", 4);
    expireGroup = readGroup(fields, u"expireList", 5);
    myJoinGroup = readGroup(fields, u"myJoinList", 1);
    openGroup = readGroup(fields, u"openList", 3);
    startGroup = readGroup(fields, u"startList", 2);
}

#pragma once

#include "model/Task.h"

#include <QList>

#include <optional>

// The mission list's groups, built from the "list" object of the mission list answer.
class TaskGroup : public BaseModel
{
public:
    // One group: its missions in order (each with status = type) and the group's type.
    struct Group
    {
        QList<Task> group;
        int type = 0;
    };

    // A group is present only when its list has at least one mission.
    std::optional<Group> completeGroup;  // "completeList", type 4
    std::optional<Group> expireGroup;    // "expireList", type 5
    std::optional<Group> myJoinGroup;    // "myJoinList", type 1
    std::optional<Group> auditGroup;     // "checkingList", type 0
    std::optional<Group> openGroup;      // "openList", type 3
    std::optional<Group> startGroup;     // "startList", type 2
    QString todayCompleteMoney;
    QString lastTimeStart;
    QString joinMoney;
    QString joinMessage; // formatted text

protected:
    void readFields(const JsonFields& fields) override;
};

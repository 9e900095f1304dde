#pragma once

#include "model/BaseModel.h"

// One mission.
class Task : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString avatar;
    QString award;
    QString callUrl;
    QString completeNum;
    QString createDatetime;
    QString createTime;
    int joinExpireTime = 0; // seconds left to join
    QString joinTime;
    QString descri; // "description"
    QString detail;
    QString endTime;
    QString expireTime;
    QString id; // "missionId" of the mission's requests
    int joinNum = 0;
    QString mission;
    int num = 0;
    QString startTime;
    int status = 0; // inside a TaskGroup: the group's type
    QString title;
    QString type;
    QString typeName;
    QString endDiff;
};

/*
 * Fills one mission from a JSON object, reading joinExpireTime, joinNum, num and status as
 * integers and every other field as text.
 */
#include "model/Task.h"

void Task::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    // A non-object element keeps the defaults: null texts and zero numbers.
    if (!fields.isObject())
        return;
    avatar = fields.text(u"avatar");
    award = fields.text(u"award");
    callUrl = fields.text(u"callUrl");
    completeNum = fields.text(u"completeNum");
    createDatetime = fields.text(u"createDatetime");
    createTime = fields.text(u"createTime");
    joinExpireTime = fields.integer(u"joinExpireTime");
    joinTime = fields.text(u"joinTime");
    descri = fields.text(u"description");
    detail = fields.text(u"detail");
    endTime = fields.text(u"endTime");
    expireTime = fields.text(u"expireTime");
    id = fields.text(u"id");
    joinNum = fields.integer(u"joinNum");
    mission = fields.text(u"mission");
    num = fields.integer(u"num");
    startTime = fields.text(u"startTime");
    // Overwritten with the group's type when the mission is read inside a TaskGroup.
    status = fields.integer(u"status");
    title = fields.text(u"title");
    type = fields.text(u"type");
    typeName = fields.text(u"typeName");
    endDiff = fields.text(u"endDiff");
}

/*
 * Reads a red packet from an object; id and type become text even when numeric.
 */
#include "model/Gift.h"

void Gift::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    id = fields.formatted(u"id");
    title = fields.text(u"title");
    remark = fields.text(u"remark");
    type = fields.formatted(u"type");
    money = fields.text(u"money");
}

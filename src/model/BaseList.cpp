/*
 * Reads count, lastPage and type from objects only; TypedList adds page.
 */
#include "model/BaseList.h"

void BaseList::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    count = fields.integer(u"count");
    lastPage = fields.integer(u"lastPage");
    type = fields.integer(u"type");
}

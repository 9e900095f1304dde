/*
 * Reads the shared envelope (reason, result, error_code), and only from an object.
 */
#include "model/BaseModel.h"

void BaseModel::readFields(const JsonFields& fields)
{
    if (!fields.isObject())
        return;
    msg = fields.text(u"reason");
    if (auto result = fields.object(u"result"))
        data = *result;
    code = fields.integer(u"error_code");
}

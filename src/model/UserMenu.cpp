/*
 * Fills one member-tab menu entry from a JSON object; a non-object leaves null texts and zero
 * numbers.
 */
#include "model/UserMenu.h"

void UserMenu::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    ico = fields.text(u"ico");
    key = fields.text(u"key");
    name = fields.text(u"name");
    sort = fields.integer(u"sort");
    type = fields.integer(u"type");
    url = fields.text(u"url");
}

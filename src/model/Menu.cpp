#include "model/Menu.h"

void Menu::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    // A null element of a channel array reads nothing: every field stays zero, page too.
    if (!fields.isObject())
        return;
    type = fields.integer(u"id");
    page = 1;
    sort = fields.integer(u"sort");
    status = fields.integer(u"status");
    name = fields.text(u"type");
}

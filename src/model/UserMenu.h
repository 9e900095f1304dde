#pragma once

#include "model/BaseModel.h"

// One entry of the member tab's menu grid.
class UserMenu : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString ico;  // "ico", text: icon URL
    QString key;  // "key", text: which built-in entry it is
    QString name; // "name", text: the title
    int sort = 0; // "sort", integer: order in the grid
    int type = 0; // "type", integer: how the entry opens
    QString url;  // "url", text
};

#pragma once

#include "model/BaseModel.h"

// One channel of the home feed. Note the crossed keys: "id" fills `type`, "type" fills `name`.
class Menu : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    int type = 0;   // "id", integer: the channel id, sent as the content list's "type"
    int page = 0;   // not from JSON: 1 once read from an object; the feed's current page
    int sort = 0;   // "sort", integer: position among the channels
    int status = 0; // "status", integer
    QString name;   // "type", text: the channel's title
};

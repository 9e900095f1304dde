#pragma once

#include "model/BaseModel.h"

// A red packet of the member. Read only from an object; otherwise every text stays null.
class Gift : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString id;     // "id", formatted text
    QString title;  // "title", text
    QString remark; // "remark", text
    QString type;   // "type", formatted text
    QString money;  // "money", text
};

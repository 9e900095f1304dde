#pragma once

#include "model/BaseModel.h"

// The member record. (Being completed with every field of the login answer.)
class User : public BaseModel
{
public:
    void initWithAttribute(const QJsonValue& attribute);

    QString memberId;
    QString token;
};

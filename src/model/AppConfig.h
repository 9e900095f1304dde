#pragma once

#include "model/BaseModel.h"

// The start-up configuration. (Being completed with every field of the start answer.)
class AppConfig : public BaseModel
{
public:
    void initWithAttribute(const QJsonValue& attribute);

    QString apiUrl; // "apiUrl"; null when absent
};

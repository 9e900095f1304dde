#pragma once

#include "model/BaseModel.h"

#include <QString>

// A label and a figure for a balance tile: `des` ("我的徒弟(人数)", ...) and `num`, both texts.
// It has no reader of its own: whoever shows one fills it.
class ProfileMoney : public BaseModel
{
public:
    QString des;
    QString num;
};

#pragma once

#include "model/BaseModel.h"

// A red-packet campaign. Read only from an object; otherwise every text stays null.
class Campaign : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString id;    // "id", formatted text
    QString title; // "title", formatted text
    QString total; // "total", formatted text: packets in the campaign
    QString taked; // "taked", formatted text: packets already taken
    // "红包总数：<taked>/<total>个" when `total` read as an integer is not 0; null otherwise.
    QString pecent;
};

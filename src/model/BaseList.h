#pragma once

#include "model/BaseModel.h"

#include <QList>

// A page of records: "count", "lastPage", "type", "page" and "list".
class BaseList : public BaseModel
{
public:
    int count = 0;
    int lastPage = 0;
    int type = 0;
    int page = 0;

protected:
    void readFields(const JsonFields& fields) override;
};

// A page holding one record class; the item list is never absent (empty when missing).
template <class Item>
class TypedList : public BaseList
{
public:
    QList<Item> list;

protected:
    void readFields(const JsonFields& fields) override
    {
        BaseList::readFields(fields);
        if (fields.isObject())
            page = fields.integer(u"page"); // a typed page adds its number
        list = makeRecords<Item>(fields, u"list");
    }
};

// Item classes of the typed pages are declared with their records, e.g.
//   using CashRecordList = TypedList<CashRecord>;

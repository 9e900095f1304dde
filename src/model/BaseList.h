#pragma once

#include "model/BaseModel.h"

#include <QList>

// A page of records: "count", "lastPage", "type", "page" and "list".
class BaseList : public BaseModel
{
public:
    void initWithAttribute(const QJsonValue& attribute);

    int count = 0;
    int lastPage = 0;
    int type = 0;
    int page = 0;

protected:
    // Reads "page" from a page object.
    void readPageKeys(const QJsonValue& attribute);
};

// A page holding one record class; the item list is never absent (empty when missing).
template <class Item>
class TypedList : public BaseList
{
public:
    void initWithAttribute(const QJsonValue& attribute)
    {
        BaseList::initWithAttribute(attribute);
        readPageKeys(attribute);
        list.clear();
        if (attribute.isObject())
            list = makeRecords<Item>(Read::array(attribute.toObject(), QStringLiteral("list")));
    }

    QList<Item> list;
};

// Item classes of the typed pages are declared with their records, e.g.
//   using CashRecordList = TypedList<CashRecord>;

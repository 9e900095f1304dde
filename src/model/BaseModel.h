#pragma once

#include "model/JsonReaders.h"

#include <QJsonValue>
#include <QString>

// The base of every record. Records are plain values: default-constructed means "built from an
// absent object" (null texts, zero numbers, absent arrays). initWithAttribute() reads one JSON
// value: its keys are gathered once (JsonFields) and the record's readFields() reads its fields
// from them; every subclass's readFields() first runs its parent's on the same fields, then
// reads its own keys. Use makeRecord<T>(json) to build one in a single expression.
class BaseModel
{
public:
    virtual ~BaseModel() = default;

    void initWithAttribute(const QJsonValue& attribute) { readFields(JsonFields(attribute)); }

    qint64 time = 0;   // nothing fills it
    QString msg;       // "reason", text
    QJsonValue data = QJsonValue::Undefined; // "result", object (Undefined when absent)
    int code = 0;      // "error_code", integer
    QJsonValue ext = QJsonValue::Undefined;  // nothing fills it

protected:
    virtual void readFields(const JsonFields& fields);
};

template <class Record>
Record makeRecord(const QJsonValue& attribute)
{
    Record record;
    record.initWithAttribute(attribute);
    return record;
}

// One record per object element of a JSON array (elements that are not objects are skipped).
template <class Record>
QList<Record> makeRecords(const std::optional<QJsonArray>& array)
{
    QList<Record> records;
    if (!array)
        return records;
    records.reserve(array->size());
    for (const QJsonValue& element : *array) {
        if (element.isObject())
            records.append(makeRecord<Record>(element));
    }
    return records;
}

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
    void initWithFields(const JsonFields& fields) { readFields(fields); }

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

template <class Record>
Record makeRecord(const JsonFields& fields)
{
    Record record;
    record.initWithFields(fields);
    return record;
}

// One record per object element of the array under key (elements that are not objects are
// skipped; none when the value is not an array).
template <class Record>
QList<Record> makeRecords(const JsonFields& fields, QStringView key)
{
    QList<Record> records;
    fields.forEachObjectIn(key, [&records](const JsonFields& element) {
        records.append(makeRecord<Record>(element));
    });
    return records;
}

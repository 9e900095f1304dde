#pragma once

#include "model/BaseModel.h"

#include <QJsonObject>

#include <optional>

// A nested record that is always built: from the object when there is one, else as a record
// built from an absent object (null texts, zero numbers).
template <class Record>
Record makeNestedRecord(const std::optional<QJsonObject>& object)
{
    return makeRecord<Record>(object ? QJsonValue(*object) : QJsonValue(QJsonValue::Undefined));
}

// A nested record built only when the value under `key` is an object, an empty one too.
template <class Record>
std::optional<Record> makeRecordIfObject(const JsonFields& fields, QStringView key)
{
    const QJsonValue value = fields.value(key);
    if (!value.isObject())
        return std::nullopt;
    return makeRecord<Record>(value);
}

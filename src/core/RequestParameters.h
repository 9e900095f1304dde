#pragma once

#include "model/JsonReaders.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <initializer_list>

// The parameters of one request: texts and numbers under text keys, kept in insertion order.
// set() on a key already present replaces its value in place.
class RequestParameters
{
public:
    RequestParameters() = default;
    RequestParameters(std::initializer_list<QPair<QString, QVariant>> items)
    {
        for (const auto& item : items)
            set(item.first, item.second);
    }

    void set(const QString& key, const QVariant& value)
    {
        for (auto& item : m_items) {
            if (item.first == key) {
                item.second = value;
                return;
            }
        }
        m_items.append({key, value});
    }
    void remove(const QString& key)
    {
        m_items.removeIf([&](const QPair<QString, QVariant>& i) { return i.first == key; });
    }
    bool contains(const QString& key) const
    {
        for (const auto& item : m_items) {
            if (item.first == key)
                return true;
        }
        return false;
    }
    QVariant value(const QString& key) const
    {
        for (const auto& item : m_items) {
            if (item.first == key)
                return item.second;
        }
        return {};
    }
    const QList<QPair<QString, QVariant>>& items() const { return m_items; }
    QStringList keys() const
    {
        QStringList keys;
        for (const auto& item : m_items)
            keys.append(item.first);
        return keys;
    }
    bool isEmpty() const { return m_items.isEmpty(); }
    int size() const { return int(m_items.size()); }
    bool operator==(const RequestParameters& other) const { return m_items == other.m_items; }

    // The text a value is sent as: texts as they are, booleans "1"/"0", whole numbers with
    // every digit, other numbers in their shortest form.
    static QString textOf(const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Double:
        case QMetaType::Float:
            return JsonValue::numberText(value.toDouble());
        default:
            return value.toString();
        }
    }

private:
    QList<QPair<QString, QVariant>> m_items;
};

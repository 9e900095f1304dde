#pragma once

#include "model/JsonReaders.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <QStringView>

#include <charconv>
#include <initializer_list>

// The parameters of one request: texts and numbers under text keys, kept in insertion order.
// set() on a key already present replaces its value in place.
class RequestParameters
{
public:
    RequestParameters() = default;
    RequestParameters(std::initializer_list<QPair<QString, QVariant>> items)
    {
        m_items.reserve(qsizetype(items.size()));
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
    void reserve(qsizetype size) { m_items.reserve(size); }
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

    // Room for the text a value is sent as, to size a buffer up front: a text's length, or
    // enough for a number's digits (other values may need more; writers grow then).
    static qsizetype lengthHintOf(const QVariant& value)
    {
        return value.typeId() == QMetaType::QString
                   ? static_cast<const QString*>(value.constData())->size()
                   : 8;
    }

    // Calls f(text, isNull) with the text textOf() gives, without building a QString for the
    // usual values (texts and whole numbers): the form body and the log line read every value
    // of every request.
    template <typename F>
    static void withTextOf(const QVariant& value, F&& f)
    {
        switch (value.typeId()) {
        case QMetaType::QString: {
            const QString& text = *static_cast<const QString*>(value.constData());
            f(QStringView(text), text.isNull());
            return;
        }
        case QMetaType::Int:
            withDigits(*static_cast<const int*>(value.constData()), f);
            return;
        case QMetaType::LongLong:
            withDigits(*static_cast<const qlonglong*>(value.constData()), f);
            return;
        case QMetaType::UInt:
            withDigits(*static_cast<const uint*>(value.constData()), f);
            return;
        case QMetaType::ULongLong:
            withDigits(*static_cast<const qulonglong*>(value.constData()), f);
            return;
        default: {
            const QString text = textOf(value);
            f(QStringView(text), text.isNull());
            return;
        }
        }
    }

private:
    template <typename N, typename F>
    static void withDigits(N number, F& f)
    {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        char16_t text[24];
        const qsizetype length = end - digits;
        for (qsizetype i = 0; i < length; ++i)
            text[i] = char16_t(digits[i]);
        f(QStringView(text, length), false);
    }

    QList<QPair<QString, QVariant>> m_items;
};

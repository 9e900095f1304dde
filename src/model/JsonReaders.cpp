#include "model/JsonReaders.h"

#include <QByteArray>

#include <cmath>
#include <limits>

QJsonValue legalValueForKey(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return QJsonValue(JsonValue::emptyText());
    return value;
}

int intForKey(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isDouble() || value.isBool() || value.isString())
        return JsonValue::toInt(value);
    return 0;
}

std::optional<QJsonArray> legalArrayForKey(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return std::nullopt;
    QJsonArray array = value.toArray();
    if (array.isEmpty())
        return std::nullopt;
    return array;
}

std::optional<QJsonObject> legalDictionaryForKey(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        return std::nullopt;
    QJsonObject dictionary = value.toObject();
    if (dictionary.isEmpty())
        return std::nullopt;
    return dictionary;
}

namespace JsonValue {

namespace {
bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int skipSpace(const QString& text, int i)
{
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}

int saturate(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::trunc(value));
}
} // namespace

QString emptyText()
{
    return QStringLiteral("");
}

int leadingInt(const QString& text)
{
    int i = skipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            break; // saturates below
    }
    if (negative)
        value = -value;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

double leadingDouble(const QString& text)
{
    int i = skipSpace(text, 0);
    const int start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    int end = i;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        int j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            end = j;
        }
    }
    // QByteArray::toDouble always reads the C locale.
    bool ok = false;
    const double value = text.mid(start, end - start).toLatin1().toDouble(&ok);
    return ok ? value : 0.0;
}

bool leadingBool(const QString& text)
{
    int i = skipSpace(text, 0);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    while (i < text.size() && text[i] == u'0')
        ++i;
    if (i >= text.size())
        return false;
    const QChar c = text[i];
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

QString numberText(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e21)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString toText(const QJsonValue& v)
{
    if (v.isString()) {
        const QString s = v.toString();
        return s.isNull() ? emptyText() : s;
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.isDouble())
        return numberText(v.toDouble());
    return emptyText();
}

int toInt(const QJsonValue& v)
{
    if (v.isString())
        return leadingInt(v.toString());
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isDouble())
        return saturate(v.toDouble());
    return 0;
}

double toDouble(const QJsonValue& v)
{
    if (v.isString())
        return leadingDouble(v.toString());
    if (v.isBool())
        return v.toBool() ? 1.0 : 0.0;
    if (v.isDouble())
        return v.toDouble();
    return 0.0;
}

float toFloat(const QJsonValue& v)
{
    return float(toDouble(v));
}

bool toBool(const QJsonValue& v)
{
    if (v.isString())
        return leadingBool(v.toString());
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() != 0.0;
    return false;
}

} // namespace JsonValue

namespace Read {

namespace {
// The stored value; undefined for a missing key or a null. The readers below give such a value
// the field's empty value directly, as they would read the empty text, without building one.
QJsonValue present(const QJsonObject& o, const QString& key)
{
    QJsonValue value = o.value(key);
    if (value.isNull())
        return QJsonValue(QJsonValue::Undefined);
    return value;
}
} // namespace

QString text(const QJsonObject& o, const QString& key)
{
    const QJsonValue value = present(o, key);
    return value.isUndefined() ? JsonValue::emptyText() : JsonValue::toText(value);
}

QString formatted(const QJsonObject& o, const QString& key)
{
    // A text field holds text: both kinds turn numbers and booleans into their decimal text.
    return text(o, key);
}

int integer(const QJsonObject& o, const QString& key)
{
    const QJsonValue value = present(o, key);
    return value.isUndefined() ? 0 : JsonValue::toInt(value);
}

int lenientInt(const QJsonObject& o, const QString& key)
{
    return intForKey(o, key);
}

float real(const QJsonObject& o, const QString& key)
{
    const QJsonValue value = present(o, key);
    return value.isUndefined() ? 0.0f : JsonValue::toFloat(value);
}

bool boolean(const QJsonObject& o, const QString& key)
{
    const QJsonValue value = present(o, key);
    return value.isUndefined() ? false : JsonValue::toBool(value);
}

std::optional<QJsonArray> array(const QJsonObject& o, const QString& key)
{
    return legalArrayForKey(o, key);
}

std::optional<QJsonObject> object(const QJsonObject& o, const QString& key)
{
    return legalDictionaryForKey(o, key);
}

} // namespace Read

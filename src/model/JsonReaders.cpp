/*
 * Turns JSON values into record fields under lenient rules. Texts, integers, reals and booleans
 * are read alike from strings, numbers or booleans, and a missing key, null, array or object gives
 * the field's empty value. JsonValue holds the conversions, including parsers that read a number
 * from the start of a text and ignore the rest. Read applies those conversions to a key of a
 * QJsonObject. JsonFields wraps one object, either a QJsonObject with its keys listed in order or
 * an object node of a JsonTape with a hash of its keys, and answers every lookup by key.
 */
#include "model/JsonReaders.h"

#include <algorithm>

#include <QByteArray>

#include <cmath>
#include <limits>

// A missing key or null becomes the empty text; every other value is returned as stored.
QJsonValue legalValueForKey(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return QJsonValue(JsonValue::emptyText());
    return value;
}

int intForKey(const QJsonObject& object, const QString& key)
{
    return Read::lenientIntOf(object.value(key));
}

std::optional<QJsonArray> legalArrayForKey(const QJsonObject& object, const QString& key)
{
    return Read::arrayOf(object.value(key));
}

std::optional<QJsonObject> legalDictionaryForKey(const QJsonObject& object, const QString& key)
{
    return Read::objectOf(object.value(key));
}

namespace JsonValue {

namespace {
// Only the six ASCII white-space characters count; other Unicode spaces stop the skip.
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

// Example: NaN gives 0, 2.9 gives 2, -2.9 gives -2, and 1e12 gives the int maximum.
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

// Empty but not null. The headers rely on this to tell a missing key (empty) from an absent object
// (null).
QString emptyText()
{
    return QStringLiteral("");
}

// Skips white space, takes one optional sign, then reads digits up to the first non-digit.
// Examples: " -12ab" gives -12, "3.9" gives 3, and "abc" gives 0.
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
        // Stopping once the value passes the int maximum plus one keeps the qint64 from
        // overflowing. The clamp then gives the int maximum for "99999999999", and "-2147483648"
        // still reaches the int minimum exactly.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            break; // saturates below
    }
    if (negative)
        value = -value;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Matches a sign, digits and an optional fraction, then an exponent only if digits follow the 'e'.
// Examples: "1.5e3x" gives 1500, "2e" gives 2, ".5" gives 0.5, and "inf", "." or "-" give 0
// because no digit was read.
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
    // Only the matched prefix is converted. It holds ASCII characters only, so toLatin1 loses
    // nothing.
    const double value = text.mid(start, end - start).toLatin1().toDouble(&ok);
    return ok ? value : 0.0;
}

// Skips white space, one sign and leading zeros. Examples: "007", "-1", "yes" and "True" are true,
// while "00", "0.5", "false" and "" are false.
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
    // Integral finite values below 1e21 are printed without decimals, so 3.0 gives "3" rather than
    // an exponent form. Any other value uses the shortest round-trip form, for example 2.5 gives
    // "2.5".
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e21)
        return QString::number(value, 'f', 0);
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// A null string becomes the empty text. Booleans give "1" or "0", and arrays, objects, null and
// missing values give the empty text.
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

// Strings are read by their leading integer and doubles are truncated and saturated, so "12.7" and
// 12.7 both give 12.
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

// Any nonzero number is true; strings follow leadingBool.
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

// A missing key and a null give the field's empty value directly, as the empty text would
// read, without building one.
QString textOf(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull() ? JsonValue::emptyText() : JsonValue::toText(v);
}

int integerOf(const QJsonValue& v)
{
    return JsonValue::toInt(v); // 0 for a missing key, a null, an array or an object
}

int lenientIntOf(const QJsonValue& v)
{
    return v.isDouble() || v.isBool() || v.isString() ? JsonValue::toInt(v) : 0;
}

float realOf(const QJsonValue& v)
{
    return JsonValue::toFloat(v);
}

bool booleanOf(const QJsonValue& v)
{
    return JsonValue::toBool(v);
}

// An empty array counts as absent, so callers cannot tell [] from a missing key.
std::optional<QJsonArray> arrayOf(const QJsonValue& v)
{
    if (!v.isArray())
        return std::nullopt;
    QJsonArray array = v.toArray();
    if (array.isEmpty())
        return std::nullopt;
    return array;
}

// Same rule as arrayOf: {} is absent.
std::optional<QJsonObject> objectOf(const QJsonValue& v)
{
    if (!v.isObject())
        return std::nullopt;
    QJsonObject object = v.toObject();
    if (object.isEmpty())
        return std::nullopt;
    return object;
}

QString text(const QJsonObject& o, const QString& key)
{
    return textOf(o.value(key));
}

QString formatted(const QJsonObject& o, const QString& key)
{
    // A text field holds text: both kinds turn numbers and booleans into their decimal text.
    return text(o, key);
}

int integer(const QJsonObject& o, const QString& key)
{
    return integerOf(o.value(key));
}

int lenientInt(const QJsonObject& o, const QString& key)
{
    return lenientIntOf(o.value(key));
}

float real(const QJsonObject& o, const QString& key)
{
    return realOf(o.value(key));
}

bool boolean(const QJsonObject& o, const QString& key)
{
    return booleanOf(o.value(key));
}

std::optional<QJsonArray> array(const QJsonObject& o, const QString& key)
{
    return arrayOf(o.value(key));
}

std::optional<QJsonObject> object(const QJsonObject& o, const QString& key)
{
    return objectOf(o.value(key));
}

} // namespace Read

// Keys are copied in the object's iteration order, so position i in m_keys matches constBegin() +
// i in value(). A non-object keeps no keys, and every lookup gives Undefined.
JsonFields::JsonFields(const QJsonValue& attribute)
    : m_isObject(attribute.isObject())
{
    if (!m_isObject)
        return;
    m_object = attribute.toObject();
    m_keys.reserve(m_object.size());
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it)
        m_keys.append(it.key());
}

// An index beyond the tape or a node that is not an object gives a non-object, and no key table is
// built.
JsonFields::JsonFields(const JsonTape& tape, std::uint32_t node)
    : m_tape(&tape)
    , m_node(node)
    , m_isObject(node < tape.size() && tape.node(node).kind == JsonTape::Kind::Object)
{
    if (m_isObject)
        indexTapeKeys();
}

namespace {

// FNV-1a over UTF-16 units; an ASCII key's bytes are its units.
constexpr std::uint32_t kHashSeed = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

std::uint32_t keyHash(QStringView key)
{
    std::uint32_t hash = kHashSeed;
    for (QChar c : key)
        hash = (hash ^ c.unicode()) * kHashPrime;
    return hash;
}

// An unescaped ASCII key is hashed from its raw bytes, which equal its UTF-16 units, so it matches
// keyHash(QStringView) without decoding. Any byte of 0x80 or above, or any escape, falls back to
// the decoded string so that both sides hash the same units.
std::uint32_t keyHash(const JsonTape& tape, std::uint32_t index)
{
    const JsonTape::Node& node = tape.node(index);
    if (!node.escaped) {
        const char* p = tape.text().constData() + node.start;
        std::uint32_t hash = kHashSeed;
        for (std::uint32_t i = 0; i < node.length; ++i) {
            const uchar byte = uchar(p[i]);
            if (byte >= 0x80)
                return keyHash(tape.string(index));
            hash = (hash ^ byte) * kHashPrime;
        }
        return hash;
    }
    return keyHash(tape.string(index));
}

} // namespace

void JsonFields::indexTapeKeys()
{
    const std::uint32_t end = m_tape->node(m_node).next;
    qsizetype members = 0;
    // Each member is a key node at i and its value node at i + 1. The value's next points past any
    // nested content to the following key.
    for (std::uint32_t i = m_node + 1; i < end; i = m_tape->node(i + 1).next)
        ++members;
    qsizetype slotCount = 8;
    // A power of two, at least 8 and at least twice the member count, keeps the table at most half
    // full. Probing then always meets an empty slot, and the mask works. Example: 5 members give
    // 16 slots.
    while (slotCount < 2 * members)
        slotCount *= 2;
    m_slots.resize(slotCount);
    std::fill(m_slots.begin(), m_slots.end(), kNone);
    const std::uint32_t mask = std::uint32_t(slotCount - 1);
    for (std::uint32_t i = m_node + 1; i < end; i = m_tape->node(i + 1).next) {
        std::uint32_t slot = keyHash(*m_tape, i) & mask;
        // A duplicate key stops on the slot of its earlier copy and overwrites it, so the last
        // duplicate wins.
        while (m_slots[slot] != kNone && !m_tape->sameString(i, m_slots[slot]))
            slot = (slot + 1) & mask;
        m_slots[slot] = i;
    }
}

std::uint32_t JsonFields::tapeIndex(QStringView key) const
{
    if (!m_isObject)
        return kNone;
    const std::uint32_t mask = std::uint32_t(m_slots.size() - 1);
    // Linear probing up to the first empty slot. It ends because the table is never full. On a
    // match it returns the value's node, just after the key.
    for (std::uint32_t slot = keyHash(key) & mask; m_slots[slot] != kNone; slot = (slot + 1) & mask) {
        if (m_tape->stringEquals(m_slots[slot], key))
            return m_slots[slot] + 1; // the value follows its key
    }
    return kNone;
}

QJsonValue JsonFields::value(QStringView key) const
{
    if (m_tape) {
        const std::uint32_t index = tapeIndex(key);
        return index == kNone ? QJsonValue(QJsonValue::Undefined) : m_tape->value(index);
    }
    // A linear scan by position, one comparison per key for each lookup.
    for (qsizetype i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] == key)
            return (m_object.constBegin() + i).value();
    }
    return QJsonValue(QJsonValue::Undefined);
}

JsonFields JsonFields::fields(QStringView key) const
{
    if (m_tape) {
        const std::uint32_t index = tapeIndex(key);
        return index == kNone ? JsonFields() : JsonFields(*m_tape, index);
    }
    // Without a tape, a missing or non-object value gives non-object fields.
    return JsonFields(value(key));
}

QString JsonFields::text(QStringView key) const
{
    if (m_tape) {
        // A string is read straight from the text, without a QJsonValue around it.
        const std::uint32_t index = tapeIndex(key);
        // String nodes are decoded directly. Other kinds go through textOf, so numbers and
        // booleans become text exactly as on the object path.
        if (index != kNone && m_tape->node(index).kind == JsonTape::Kind::String)
            return m_tape->string(index);
        return Read::textOf(index == kNone ? QJsonValue(QJsonValue::Undefined) : m_tape->value(index));
    }
    return Read::textOf(value(key));
}

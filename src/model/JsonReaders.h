#pragma once

#include "model/JsonTape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <cstdint>
#include <optional>

// The null-safe readers on a JSON object. They never fail: a missing key or a null gives the
// field's empty value, so a screen can always draw what it got.
//
// Texts: an absent text is a null QString (QString()), the empty text a non-null empty QString.
// A record built from an absent object keeps null texts; a missing key read from a present
// object gives the empty (non-null) text.

// The stored value, or the empty text when the key is missing or null.
QJsonValue legalValueForKey(const QJsonObject& object, const QString& key);
// The 32-bit integer of a number, boolean or text (leading integer); 0 for anything else.
int intForKey(const QJsonObject& object, const QString& key);
// The value when it is an array with at least one element.
std::optional<QJsonArray> legalArrayForKey(const QJsonObject& object, const QString& key);
// The value when it is an object with at least one entry.
std::optional<QJsonObject> legalDictionaryForKey(const QJsonObject& object, const QString& key);

// Conversions of one JSON value, shared by the reading kinds.
namespace JsonValue {
QString emptyText();                 // the empty, non-null text
QString toText(const QJsonValue& v); // text kept; numbers and booleans as their decimal text
int toInt(const QJsonValue& v);      // leading integer of a text; numbers truncated; saturating
float toFloat(const QJsonValue& v);  // leading decimal number of a text (C locale)
double toDouble(const QJsonValue& v);
bool toBool(const QJsonValue& v);
// The number prefixes of a text, as the platform's scanners read them.
int leadingInt(const QString& text);
double leadingDouble(const QString& text);
bool leadingBool(const QString& text);
// A number as "%@" prints it: whole numbers with every digit, others in their shortest form.
QString numberText(double value);
} // namespace JsonValue

// The reading kinds of record fields.
namespace Read {
QString text(const QJsonObject& o, const QString& key);      // kind text
QString formatted(const QJsonObject& o, const QString& key); // kind formatted text
int integer(const QJsonObject& o, const QString& key);       // kind integer
int lenientInt(const QJsonObject& o, const QString& key);    // kind lenient integer
float real(const QJsonObject& o, const QString& key);        // kind float
bool boolean(const QJsonObject& o, const QString& key);      // kind boolean
std::optional<QJsonArray> array(const QJsonObject& o, const QString& key);
std::optional<QJsonObject> object(const QJsonObject& o, const QString& key);

// The same kinds applied to a value already looked up (undefined for a missing key).
QString textOf(const QJsonValue& v);
int integerOf(const QJsonValue& v);
int lenientIntOf(const QJsonValue& v);
float realOf(const QJsonValue& v);
bool booleanOf(const QJsonValue& v);
std::optional<QJsonArray> arrayOf(const QJsonValue& v);
std::optional<QJsonObject> objectOf(const QJsonValue& v);
} // namespace Read

// One JSON value read as a record's fields, from a QJsonValue or from a node of a JsonTape (an
// answer read straight from its bytes). Over a QJsonValue, the object's keys are converted to text
// once, in one pass over the object, and every field looks its key up among them: a record and
// its bases read the same pass, and a key the object lacks costs a few comparisons, not a search
// through the object (QJsonObject::value compares its stored keys in another encoding at every
// step). Over a tape, the keys are compared with the text's own bytes and only the fields read are
// converted. Each reading kind gives what the Read:: function of that kind gives on the same
// object, either way. Anything but an object reads as an object without keys; isObject() tells
// them apart. A key given twice reads as its last value.
class JsonFields
{
public:
    JsonFields() = default; // an absent value
    explicit JsonFields(const QJsonValue& attribute);
    // The tape must outlive the fields and everything read through them.
    JsonFields(const JsonTape& tape, std::uint32_t node);

    bool isObject() const { return m_isObject; }
    // The stored value; undefined for a missing key.
    QJsonValue value(QStringView key) const;
    // The fields of the value under key (an absent value for a missing key).
    JsonFields fields(QStringView key) const;

    QString text(QStringView key) const;
    QString formatted(QStringView key) const { return text(key); }
    int integer(QStringView key) const { return Read::integerOf(value(key)); }
    int lenientInt(QStringView key) const { return Read::lenientIntOf(value(key)); }
    float real(QStringView key) const { return Read::realOf(value(key)); }
    bool boolean(QStringView key) const { return Read::booleanOf(value(key)); }
    std::optional<QJsonArray> array(QStringView key) const { return Read::arrayOf(value(key)); }
    std::optional<QJsonObject> object(QStringView key) const { return Read::objectOf(value(key)); }

    // Calls visit with the fields of each object element of the array under key, in order
    // (nothing when the value is not an array); returns how many elements the array has.
    template <class Visit>
    qsizetype forEachObjectIn(QStringView key, Visit&& visit) const
    {
        if (m_tape) {
            const std::uint32_t array = tapeIndex(key);
            if (array == kNone || m_tape->node(array).kind != JsonTape::Kind::Array)
                return 0;
            const std::uint32_t end = m_tape->node(array).next;
            qsizetype count = 0;
            for (std::uint32_t i = array + 1; i < end; i = m_tape->node(i).next, ++count) {
                if (m_tape->node(i).kind == JsonTape::Kind::Object)
                    visit(JsonFields(*m_tape, i));
            }
            return count;
        }
        const QJsonValue array = value(key);
        if (!array.isArray())
            return 0;
        const QJsonArray elements = array.toArray();
        for (const QJsonValue& element : elements) {
            if (element.isObject())
                visit(JsonFields(element));
        }
        return elements.size();
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // The tape node of the value under key, or kNone.
    std::uint32_t tapeIndex(QStringView key) const;
    void indexTapeKeys();

    QJsonObject m_object;
    QVarLengthArray<QString, 32> m_keys; // m_keys[i] is the key of the object's i-th entry
    const JsonTape* m_tape = nullptr;
    std::uint32_t m_node = 0;
    // Over a tape: the object's key nodes by the hash of their text (open addressing, a power of
    // two slots, kNone for an empty one); a later equal key took its earlier one's slot.
    QVarLengthArray<std::uint32_t, 64> m_slots;
    bool m_isObject = false;
};

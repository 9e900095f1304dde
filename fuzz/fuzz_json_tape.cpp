// The answers' text reader against Qt's: any text is accepted exactly when
// QJsonDocument::fromJson accepts it and reads to the same values, every key of the top object
// is found with its value, and the pages of every list read from it without a fault.
#include "FuzzSupport.h"

#include "model/Home.h"
#include "model/JsonTape.h"
#include "model/MemberRecords.h"
#include "model/TZImage.h"
#include "model/User.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>
#include <cstdlib>

namespace {
void readPages(const JsonFields& data)
{
    const HomeList feed = makeRecord<HomeList>(data);
    for (const Home& home : feed.list) {
        for (const auto& role : Home::roles().roles())
            role.read(home);
    }
    makeRecord<TZImageList>(data);
    makeRecord<CashDetailList>(data);
    makeRecord<CashRecordList>(data);
    makeRecord<PupilRankList>(data);
    makeRecord<MessageList>(data);
    makeRecord<UserRankList>(data);
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool sameJson(const QJsonValue& a, const QJsonValue& b);

// An object's values by key. Qt does not keep one key order: it sorts keys differently when it
// reads a text and when an object is built ({"\U0001F600":1,"\uE000":2}), and in an object it read
// out of order its lookups miss keys and a repeated key can stay twice (with a lone surrogate
// escape among the keys). Members are therefore gathered by walking the object, not by lookups.
QMap<QString, QList<QJsonValue>> members(const QJsonObject& object)
{
    QMap<QString, QList<QJsonValue>> map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        map[it.key()].append(it.value());
    return map;
}

// The same JSON value, objects compared without regard to the order of their keys.
bool sameJson(const QJsonValue& a, const QJsonValue& b)
{
    if (a.type() != b.type())
        return false;
    if (a.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameJson(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    if (a.isObject()) {
        // The same keys; a key Qt kept twice (either of which its lookups may find) matches
        // when one of its values does.
        const auto x = members(a.toObject());
        const auto y = members(b.toObject());
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.cbegin(); it != x.cend(); ++it) {
            const QList<QJsonValue>& others = y.value(it.key());
            for (const QJsonValue& value : it.value()) {
                if (std::none_of(others.cbegin(), others.cend(),
                                 [&](const QJsonValue& other) { return sameJson(value, other); }))
                    return false;
            }
        }
        return true;
    }
    // Scalars by their text too, as Qt writes them (a whole number kept as a double prints
    // otherwise than one kept as an integer).
    return a == b
           && QJsonDocument(QJsonArray{a}).toJson(QJsonDocument::Compact)
                  == QJsonDocument(QJsonArray{b}).toJson(QJsonDocument::Compact);
}

QJsonValue rootOf(const QJsonDocument& document)
{
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (FuzzSupport::start(), true);
    Q_UNUSED(started);
    const QByteArray text = FuzzSupport::bytes(data, size);
    QJsonParseError qtError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &qtError);
    JsonTape tape;
    const bool read = tape.read(text);
    require(read == (qtError.error == QJsonParseError::NoError));
    if (!read)
        return 0;
    // Qt's reader sorts an object's keys by their bytes but drops a byte order mark at a key's
    // start when it stores the key: such an object is out of order (its own lookups miss the
    // key), so texts with a string that starts with one are compared on acceptance only.
    if (text.contains("\"\xef\xbb\xbf")) {
        readPages(JsonFields(tape, 0));
        return 0;
    }
    require(sameJson(tape.value(0), rootOf(document)));
    const JsonFields fields(tape, 0);
    if (document.isObject()) {
        const auto byKey = members(document.object());
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            const QJsonValue found = fields.value(it.key());
            require(std::any_of(it.value().cbegin(), it.value().cend(),
                                [&](const QJsonValue& value) { return sameJson(found, value); }));
        }
    }
    readPages(fields);
    readPages(fields.fields(u"data"));
    return 0;
}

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
    const QJsonValue value = tape.value(0);
    const QJsonDocument again = value.isArray() ? QJsonDocument(value.toArray())
                                                : QJsonDocument(value.toObject());
    require(again.toJson(QJsonDocument::Compact) == document.toJson(QJsonDocument::Compact));
    const JsonFields fields(tape, 0);
    if (document.isObject()) {
        const QJsonObject object = document.object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            require(fields.value(it.key()) == it.value());
    }
    readPages(fields);
    readPages(fields.fields(u"data"));
    return 0;
}

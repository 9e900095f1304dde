// The record readers on any JSON the service could send: every record class and typed page of
// the model, read from the whole document, its "data" and every element of an array.
#include "FuzzSupport.h"

#include "model/AppConfig.h"
#include "model/Campaign.h"
#include "model/Gift.h"
#include "model/Home.h"
#include "model/MenuList.h"
#include "model/TZImage.h"
#include "model/Task.h"
#include "model/TaskGroup.h"
#include "model/User.h"
#include "model/UserMenu.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
// Passes one JSON value to every record reader and drops each result, so the only thing checked is
// that reading any shape of input finishes without crashing or tripping a sanitizer.
void readAll(const QJsonValue& value)
{
    // Home entries get extra work: each one's URL is checked against a fixed domain with its type,
    // and every role reads the entry, so the per-role code also sees fields the reader left empty
    // or defaulted.
    const HomeList page = makeRecord<HomeList>(value);
    for (const Home& home : page.list) {
        Home::urlOnDomain(home.url, home.type, QStringLiteral("q.example.com"));
        for (const auto& role : Home::roles().roles())
            role.read(home);
    }
    makeRecord<AppConfig>(value);
    makeRecord<User>(value);
    makeRecord<UserRankList>(value);
    makeRecord<MenuList>(value);
    // An array input also goes straight through initWithAttribute, besides makeRecord<MenuList>
    // above.
    if (value.isArray()) {
        MenuList channels;
        channels.initWithAttribute(value.toArray());
    }
    makeRecord<Menu>(value);
    makeRecord<Task>(value);
    makeRecord<TaskGroup>(value);
    makeRecord<Campaign>(value);
    makeRecord<Gift>(value);
    makeRecord<TZImageList>(value);
    makeRecord<UserMenu>(value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (FuzzSupport::start(), true);
    Q_UNUSED(started);
    const QJsonDocument document = QJsonDocument::fromJson(FuzzSupport::bytes(data, size));
    // A document that fails to parse is neither array nor object, so document.object() gives an
    // empty object and the readers still run on it.
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    readAll(root);
    // For an array root, toObject() is an empty object, so "data" is undefined and the readers
    // also see an undefined value.
    readAll(root.toObject().value(QStringLiteral("data")));
    if (root.isArray()) {
        for (const QJsonValue& element : root.toArray())
            readAll(element);
    }
    return 0;
}

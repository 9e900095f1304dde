/*
 * Fills the start-up configuration from one JSON value. The base fields are read first, then the
 * scalar keys, but only when the value is an object. The arrays, records, objects and ad slots are
 * read either way. A record read from an absent object therefore keeps false, 0 and null texts.
 * Its list and record fields are still assigned from what the reads return. Each reading ends by
 * handing the token to RecordHooks, so every readFields call also writes the stored settings.
 */
#include "model/AppConfig.h"

#include "model/NestedRecord.h"
#include "model/RecordHooks.h"

namespace {
// Runs last in every readFields. A fresh record read from a non-object still has its default null
// token and passes it here.
void storeToken(const QString& token)
{
    RecordHooks::storeText(QStringLiteral("token"), token); // a null token removes the key
    RecordHooks::synchronizeSettings();
}
} // namespace

void AppConfig::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    const bool present = fields.isObject();
    // The guard is what keeps a text null for an absent object, while a missing key inside a real
    // object yields the empty text.
    if (present) {
        logon = fields.boolean(u"logon");
        startsReload = fields.boolean(u"startsReload");
        limitCash = fields.integer(u"limitCash");
        inviteUrl = fields.text(u"inviteUrl");
        missionUrl = fields.text(u"missionUrl");
        apiUrl = fields.text(u"apiUrl");
        qqDomain = fields.text(u"qqDomain");
        weiboDomain = fields.text(u"weiboDomain");
        shareList = fields.text(u"shareList");
        starts = fields.boolean(u"starts");
        token = fields.text(u"token");
        wechatId = fields.text(u"wechatId");
    }
    // These reads sit outside the object check. Any value from an earlier reading is replaced,
    // never kept.
    tab_menu = fields.array(u"homeMenu");
    tab = makeRecords<TabMenu>(fields, u"tabMenu");
    imageShareButtons = fields.array(u"imageMoneyButton");
    sign = fields.array(u"signin");
    shareCirclePrice = fields.array(u"shareCirclePrice");
    shareConfig = makeRecords<ShareConfig>(fields, u"inviteShareUrl");
    shareImage = fields.value(u"shareImage");
    version = makeRecordIfObject<Version>(fields, u"version");
    share = makeRecordIfObject<Share>(fields, u"share");

    // Cleared first so a second reading without "open" or "weixin" does not keep the previous
    // WeChat object.
    wxConfig.reset();
    if (const auto open = fields.object(u"open"))
        wxConfig = Read::object(*open, QStringLiteral("weixin"));
    shareInterval = fields.object(u"shareLimit");
    contentButtonText = fields.object(u"contentButtonText");
    h5Url = fields.object(u"h5Url");

    const auto ads = fields.object(u"ad");
    // Gives std::nullopt for a slot when "ad" is missing or empty, or when the slot itself is
    // missing, empty or not an object. That empty result is what each Ad below is built from.
    const auto slot = [&ads](const char* key) {
        return ads ? Read::object(*ads, QString::fromLatin1(key)) : std::nullopt;
    };
    memberIncomeAd = makeNestedRecord<Ad>(slot("memberIncome"));
    memberInfoAd = makeNestedRecord<Ad>(slot("memberInfo"));
    openScreenAd = makeNestedRecord<Ad>(slot("openScreen"));
    ad = makeNestedRecord<Ad>(fields.object(u"adOpenScreen"));

    // Stored only after every field is read, so the stored value is the token of this reading.
    storeToken(token);
}

// Example: h5Url {"about": 5} with key "about" gives the null text, because the value is a number
// and not a text.
QString AppConfig::entry(const std::optional<QJsonObject>& object, const QString& key)
{
    if (!object)
        return QString();
    const QJsonValue value = object->value(key);
    return value.isString() ? value.toString() : QString();
}

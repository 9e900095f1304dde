#include "model/AppConfig.h"

#include "model/NestedRecord.h"
#include "model/RecordHooks.h"

namespace {
void storeToken(const QString& token)
{
    RecordHooks::storeText(QStringLiteral("token"), token); // a null token removes the key
    RecordHooks::synchronizeSettings();
}
} // namespace

void AppConfig::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    const QJsonObject o = attribute.toObject(); // empty for an absent attribute
    const bool present = attribute.isObject();
    if (present) {
        logon = Read::boolean(o, QStringLiteral("logon"));
        startsReload = Read::boolean(o, QStringLiteral("startsReload"));
        limitCash = Read::integer(o, QStringLiteral("limitCash"));
        inviteUrl = Read::text(o, QStringLiteral("inviteUrl"));
        missionUrl = Read::text(o, QStringLiteral("missionUrl"));
        apiUrl = Read::text(o, QStringLiteral("apiUrl"));
        qqDomain = Read::text(o, QStringLiteral("qqDomain"));
        weiboDomain = Read::text(o, QStringLiteral("weiboDomain"));
        shareList = Read::text(o, QStringLiteral("shareList"));
        starts = Read::boolean(o, QStringLiteral("starts"));
        token = Read::text(o, QStringLiteral("token"));
        wechatId = Read::text(o, QStringLiteral("wechatId"));
    }
    tab_menu = Read::array(o, QStringLiteral("homeMenu"));
    tab = makeRecords<TabMenu>(Read::array(o, QStringLiteral("tabMenu")));
    imageShareButtons = Read::array(o, QStringLiteral("imageMoneyButton"));
    sign = Read::array(o, QStringLiteral("signin"));
    shareCirclePrice = Read::array(o, QStringLiteral("shareCirclePrice"));
    shareConfig = makeRecords<ShareConfig>(Read::array(o, QStringLiteral("inviteShareUrl")));
    shareImage = o.value(QStringLiteral("shareImage"));
    version = makeRecordIfObject<Version>(o, QStringLiteral("version"));
    share = makeRecordIfObject<Share>(o, QStringLiteral("share"));

    wxConfig.reset();
    if (const auto open = Read::object(o, QStringLiteral("open")))
        wxConfig = Read::object(*open, QStringLiteral("weixin"));
    shareInterval = Read::object(o, QStringLiteral("shareLimit"));
    contentButtonText = Read::object(o, QStringLiteral("contentButtonText"));
    h5Url = Read::object(o, QStringLiteral("h5Url"));

    const auto ads = Read::object(o, QStringLiteral("ad"));
    const auto slot = [&ads](const char* key) {
        return ads ? Read::object(*ads, QString::fromLatin1(key)) : std::nullopt;
    };
    memberIncomeAd = makeNestedRecord<Ad>(slot("memberIncome"));
    memberInfoAd = makeNestedRecord<Ad>(slot("memberInfo"));
    openScreenAd = makeNestedRecord<Ad>(slot("openScreen"));
    ad = makeNestedRecord<Ad>(Read::object(o, QStringLiteral("adOpenScreen")));

    storeToken(token);
}

QString AppConfig::entry(const std::optional<QJsonObject>& object, const QString& key)
{
    if (!object)
        return QString();
    const QJsonValue value = object->value(key);
    return value.isString() ? value.toString() : QString();
}

#include "model/User.h"

#include "model/NestedRecord.h"
#include "model/RecordHooks.h"

namespace {
// Resolves a token the reader left null from the stored login token, then keeps a non-empty
// token as the stored one.
QString applyTokenRule(QString token)
{
    if (token.isNull()) {
        token = RecordHooks::storedText(User::accessTokenKey());
        if (token.isNull())
            token = JsonValue::emptyText();
    }
    if (!token.isEmpty())
        RecordHooks::storeText(User::accessTokenKey(), token);
    RecordHooks::synchronizeSettings();
    return token;
}
} // namespace

QString User::accessTokenKey()
{
    return QStringLiteral("access_token");
}

void User::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    const QJsonObject o = attribute.toObject(); // empty for an absent attribute
    if (attribute.isObject()) {
        amountMoney = Read::real(o, QStringLiteral("amountMoney"));
        deviceCode = Read::text(o, QStringLiteral("deviceCode"));
        memberId = Read::formatted(o, QStringLiteral("memberId"));
        nickname = Read::text(o, QStringLiteral("nickname"));
        avatar = Read::text(o, QStringLiteral("avatar"));
        money = Read::real(o, QStringLiteral("money"));
        discount = Read::real(o, QStringLiteral("discount"));
        password = Read::text(o, QStringLiteral("password"));
        point = Read::text(o, QStringLiteral("point"));
        sex = Read::text(o, QStringLiteral("sex"));
        status = Read::text(o, QStringLiteral("status"));
        teacherId = Read::text(o, QStringLiteral("teacherId"));
        telephone = Read::text(o, QStringLiteral("telephone"));
        token = Read::text(o, QStringLiteral("token"));
        threshold = Read::text(o, QStringLiteral("threshold"));
        type = Read::text(o, QStringLiteral("type"));
        pupilNum = Read::text(o, QStringLiteral("pupilNum"));
        pupilPayIncome = Read::text(o, QStringLiteral("pupilPayIncome"));
        todayPupilPayIncome = Read::text(o, QStringLiteral("todayPupilPayIncome"));
        todayIncome = Read::text(o, QStringLiteral("todayIncome"));
        yesterdayIncome = Read::text(o, QStringLiteral("yesterdayIncome"));
        withdrawNotice = Read::text(o, QStringLiteral("withdrawNotice"));
        cashUrl = Read::text(o, QStringLiteral("cashUrl"));
        messageCount = Read::integer(o, QStringLiteral("message"));
        materials = Read::integer(o, QStringLiteral("materials"));
        isAuth = Read::boolean(o, QStringLiteral("isAuth"));
        canCash = Read::real(o, QStringLiteral("canCash"));
    }
    notice = Read::object(o, QStringLiteral("notice"));
    carousel = Read::array(o, QStringLiteral("carousel"));
    gift = makeNestedRecord<Gift>(Read::object(o, QStringLiteral("gift")));
    campaign = makeNestedRecord<Campaign>(Read::object(o, QStringLiteral("campaign")));
    token = applyTokenRule(token);
    appMyMenu = makeRecords<UserMenu>(Read::array(o, QStringLiteral("appMyMenu")));
}

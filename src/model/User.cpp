/*
 * Reads the member record, then applies the token rule through RecordHooks after the plain fields
 * are read. Notice, carousel, gift, campaign and menu are read outside the object check, so for a
 * non-object they come out absent, default-built or empty.
 */
#include "model/User.h"

#include "model/NestedRecord.h"
#include "model/RecordHooks.h"

namespace {
// Resolves a token the reader left null from the stored login token, then keeps a non-empty
// token as the stored one.
QString applyTokenRule(QString token)
{
    // A null token means the reader never assigned it, which happens only for a non-object. An
    // empty text from an object is not null and keeps its value. Example: an absent object with
    // "abc" stored yields "abc" and stores "abc" again.
    if (token.isNull()) {
        token = RecordHooks::storedText(User::accessTokenKey());
        if (token.isNull())
            token = JsonValue::emptyText();
    }
    if (!token.isEmpty())
        RecordHooks::storeText(User::accessTokenKey(), token);
    // Synchronized on every read, even when nothing was stored.
    RecordHooks::synchronizeSettings();
    return token;
}
} // namespace

QString User::accessTokenKey()
{
    return QStringLiteral("access_token");
}

void User::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (fields.isObject()) {
        amountMoney = fields.real(u"amountMoney");
        deviceCode = fields.text(u"deviceCode");
        memberId = fields.formatted(u"memberId");
        nickname = fields.text(u"nickname");
        avatar = fields.text(u"avatar");
        money = fields.real(u"money");
        discount = fields.real(u"discount");
        password = fields.text(u"password");
        point = fields.text(u"point");
        sex = fields.text(u"sex");
        status = fields.text(u"status");
        teacherId = fields.text(u"teacherId");
        telephone = fields.text(u"telephone");
        token = fields.text(u"token");
        threshold = fields.text(u"threshold");
        type = fields.text(u"type");
        pupilNum = fields.text(u"pupilNum");
        pupilPayIncome = fields.text(u"pupilPayIncome");
        todayPupilPayIncome = fields.text(u"todayPupilPayIncome");
        todayIncome = fields.text(u"todayIncome");
        yesterdayIncome = fields.text(u"yesterdayIncome");
        withdrawNotice = fields.text(u"withdrawNotice");
        cashUrl = fields.text(u"cashUrl");
        messageCount = fields.integer(u"message");
        materials = fields.integer(u"materials");
        isAuth = fields.boolean(u"isAuth");
        canCash = fields.real(u"canCash");
    }
    notice = fields.object(u"notice");
    carousel = fields.array(u"carousel");
    gift = makeNestedRecord<Gift>(fields.object(u"gift"));
    campaign = makeNestedRecord<Campaign>(fields.object(u"campaign"));
    token = applyTokenRule(token);
    appMyMenu = makeRecords<UserMenu>(fields, u"appMyMenu");
}

/*
 * Reads the member screens' records (cash details, withdrawal records, pupil ranks, messages) from
 * JsonFields and builds each record type's display roles in a static RoleTable. Fields are stored
 * as the texts read, and turned into display text only when a computed role asks for them. Each
 * readFields runs the base reading first, then leaves the fields untouched when the value is not
 * an object. Money and rank texts are read as numbers through leadingNumber, so text that does not
 * start with a number counts as 0.
 */
#include "model/MemberRecords.h"

#include "model/JsonReaders.h"

#include <QJsonObject>

#include <climits>
#include <cstdlib>

namespace {
// The leading number of a text as a C reader takes it ("12.5abc" is 12.5, "abc" is 0).
double leadingNumber(const QString& text)
{
    // strtod reads the longest number prefix, so " -3.5abc" gives -3.5 and text with no number
    // gives 0.
    const QByteArray bytes = text.trimmed().toUtf8();
    return std::strtod(bytes.constData(), nullptr);
}
} // namespace

void CashDetail::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    title = fields.text(u"title");
    date = fields.text(u"date");
    money = fields.text(u"amount");
    imageUrl = fields.text(u"imageUrl");
}

QString CashDetail::moneyText(const QString& money)
{
    // "-12.00" stays as it is and "12" becomes "+12"; "abc" reads as 0, which is not negative, so
    // it becomes "+abc".
    if (leadingNumber(money) < 0)
        return money;
    return QStringLiteral("+") + money;
}

const RoleTable<CashDetail>& CashDetail::roles()
{
    // A function-local static, so the table is built once, on the first call, and shared by every
    // CashDetail.
    static const RoleTable<CashDetail> table =
        RoleTable<CashDetail>()
            .field("title", &CashDetail::title)
            .field("date", &CashDetail::date)
            .computed("moneyText", [](const CashDetail& d) { return moneyText(d.money); })
            .image("imageUrl", &CashDetail::imageUrl);
    return table;
}

void CashRecord::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    // Every field uses the text kind, so a number in the answer arrives as its decimal text.
    amount = fields.text(u"amount");
    createDatetime = fields.text(u"createDatetime");
    createTime = fields.text(u"createTime");
    id = fields.text(u"id");
    status = fields.text(u"status");
    targetAccount = fields.text(u"targetAccount");
    targetAccountClient = fields.text(u"targetAccountClient");
    date = fields.text(u"date");
    userRemark = fields.text(u"userRemark");
    reason = fields.text(u"reason");
}

const RoleTable<CashRecord>& CashRecord::roles()
{
    static const RoleTable<CashRecord> table =
        RoleTable<CashRecord>()
            .field("date", &CashRecord::date)
            .computed("statusText", [](const CashRecord& r) { return WithdrawStatus::of(r.status).rowText; })
            .computed("statusColor", [](const CashRecord& r) { return WithdrawStatus::of(r.status).rowColor; })
            .computed("amountText", [](const CashRecord& r) { return QStringLiteral("￥") + r.amount; });
    return table;
}

int WithdrawStatus::value(const QString& status)
{
    // A text with no leading integer and a value outside int both give 0, so "abc" and
    // "99999999999" show the same status as "0".
    const QByteArray bytes = status.trimmed().toUtf8();
    const long long number = std::strtoll(bytes.constData(), nullptr, 10);
    return number < INT_MIN || number > INT_MAX ? 0 : int(number);
}

WithdrawStatus WithdrawStatus::of(const QString& status)
{
    const QString red = QStringLiteral("#df3435");
    // Cases 3 and -2 give the same status; -1 differs from them only in its second and third
    // members. Any other value, such as 4, gives a default-built status.
    switch (value(status)) {
    case 0: return {true, QStringLiteral("排队中"), QStringLiteral("#ff6600"), QStringLiteral("排队中"), 1, true};
    case 1: return {true, QStringLiteral("处理中"), red, QStringLiteral("处理中"), 2, true};
    case 2: return {true, QStringLiteral("已到账"), QStringLiteral("#7ed321"), QStringLiteral("已到账"), 0, false};
    case 3:
    case -2: return {true, QStringLiteral("提现失败"), red, QStringLiteral("提现失败"), 2, false};
    case -1: return {true, QStringLiteral("用户取消"), QStringLiteral("#808080"), QStringLiteral("提现失败"), 2, false};
    default: return {};
    }
}

void PupilRank::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    ranking = fields.text(u"ranking");
    telephone = fields.text(u"telephone");
    member_id = fields.text(u"member_id");
    money = fields.text(u"money");
}

const RoleTable<PupilRank>& PupilRank::roles()
{
    // rankText drops any fraction: "2.9" shows as "2" and "abc" as "0".
    static const RoleTable<PupilRank> table =
        RoleTable<PupilRank>()
            .computed("rankText",
                      [](const PupilRank& p) { return QString::number(qint64(leadingNumber(p.ranking))); })
            .field("telephone", &PupilRank::telephone)
            .computed("moneyText", [](const PupilRank& p) { return MoneyText::yuan(p.money); });
    return table;
}

void Message::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    id = fields.text(u"id");
    // The message text comes from the key "name".
    message = fields.text(u"name");
}

const RoleTable<Message>& Message::roles()
{
    // selected is never read from JSON, so it keeps whatever value the record already holds.
    static const RoleTable<Message> table = RoleTable<Message>()
                                                .field("message", &Message::message)
                                                .field("selected", &Message::selected);
    return table;
}

namespace MoneyText {
QString yuan(double value)
{
    // Always two decimals: 12.5 gives "￥12.50"; the text overload turns "abc" into "￥0.00".
    return QStringLiteral("￥") + QString::number(value, 'f', 2);
}
QString yuan(const QString& text)
{
    return yuan(leadingNumber(text));
}
} // namespace MoneyText

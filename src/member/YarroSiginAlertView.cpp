/*
 * Builds the reward texts of the sign-in alerts from configuration arrays of one or two amounts.
 * Both lines are computed once in the constructors, from the configuration as it stands at that
 * moment. setIncome formats the income it is given.
 */
#include "member/YarroSiginAlertView.h"

#include "core/ConfigManger.h"

namespace {
// The entry as text: missing (or null) entries are absent.
std::optional<QJsonValue> entry(const std::optional<QJsonArray>& array, int index)
{
    // Entries past the end, null entries and undefined entries all count as absent.
    if (!array || index >= array->size() || array->at(index).isNull() || array->at(index).isUndefined())
        return std::nullopt;
    return array->at(index);
}

QString text(const std::optional<QJsonValue>& value)
{
    if (!value)
        return QString();
    // Numbers go through QString::number, so 2.0 reads "2" and 0.5 reads "0.5".
    if (value->isDouble())
        return QString::number(value->toDouble());
    return value->toVariant().toString();
}

bool isSingle(const std::optional<QJsonArray>& array)
{
    const auto first = entry(array, 0);
    const auto second = entry(array, 1);
    // Two equal entries, or none, give the single-amount text; for example [1, 3] gives "￥1-￥3",
    // while [2, 2] gives "￥2".
    if (!first && !second)
        return true;
    return first && second && *first == *second;
}
} // namespace

SigninCard::SigninCard()
    : m_priceLine(priceLineFor(ConfigManger::manger()->config().shareCirclePrice))
{
}

void SigninCard::buttonAction()
{
    dismiss();
    if (m_block)
        m_block();
}

QString SigninCard::rewardLineFor(const std::optional<QJsonArray>& sign)
{
    if (isSingle(sign))
        return QStringLiteral("每日签到可获\n￥%1奖励").arg(text(entry(sign, 0)));
    return QStringLiteral("每日签到可获\n￥%1-￥%2随机奖励")
        .arg(text(entry(sign, 0)), text(entry(sign, 1)));
}

QString SigninCard::priceLineFor(const std::optional<QJsonArray>& shareCirclePrice)
{
    if (isSingle(shareCirclePrice))
        return QStringLiteral("￥%1").arg(text(entry(shareCirclePrice, 0)));
    return QStringLiteral("￥%1-￥%2")
        .arg(text(entry(shareCirclePrice, 0)), text(entry(shareCirclePrice, 1)));
}

YarroSiginAlertView::YarroSiginAlertView()
    : m_rewardLine(rewardLineFor(ConfigManger::manger()->config().sign))
{
}

QString YarroSiginAlertView::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/member/YarroSiginAlertView.qml");
}

void YarroSiginAlertView::setIncome(const QJsonValue& income)
{
    double amount = 0;
    if (income.isDouble())
        amount = income.toDouble();
    else if (income.isString())
        amount = income.toString().trimmed().toDouble();
    // A value that is neither a number nor a string counts as 0; for example " 12.5 " is trimmed,
    // parsed to 12.5 and shown as "12.50".
    m_money = QString::asprintf("%.2f", amount);
    emit moneyChanged();
}

QString YarroSiginedAlertView::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/member/YarroSiginedAlertView.qml");
}

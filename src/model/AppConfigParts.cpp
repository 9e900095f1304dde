#include "model/AppConfigParts.h"

void Version::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    date = Read::text(o, QStringLiteral("date"));
    dtu = Read::integer(o, QStringLiteral("dtu"));
    introduce = Read::text(o, QStringLiteral("introduce"));
    isForce = Read::boolean(o, QStringLiteral("isForce"));
    platform = Read::text(o, QStringLiteral("platform"));
    url = Read::text(o, QStringLiteral("url"));
    versionInt = Read::integer(o, QStringLiteral("versionInt"));
    versionSn = Read::text(o, QStringLiteral("versionSn"));
}

void TabMenu::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    index = Read::integer(o, QStringLiteral("index"));
    show = Read::integer(o, QStringLiteral("show"));
    name = Read::text(o, QStringLiteral("name"));
}

void Ad::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    adPositionId = Read::formatted(o, QStringLiteral("adPositionId"));
    isOpen = Read::boolean(o, QStringLiteral("isOpen"));
}

void Share::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    title = Read::text(o, QStringLiteral("title"));
    descri = Read::text(o, QStringLiteral("description"));
    icon = Read::text(o, QStringLiteral("icon"));
}

void Sign::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    todaySign = Read::boolean(o, QStringLiteral("todaySign"));
    todaySignIncome = Read::real(o, QStringLiteral("todaySignIncome"));
    tomorrowSignIncome = Read::real(o, QStringLiteral("tomorrowSignIncome"));
}

void ShareConfig::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    const int code = Read::integer(o, QStringLiteral("platform"));
    // Only the five share codes (QQ, Weibo, WeChat chat, Moments, QZone) are kept.
    platform = (code >= 1 && code <= 5) ? code : 0;
    title = Read::text(o, QStringLiteral("title"));
    show = Read::integer(o, QStringLiteral("show"));
}

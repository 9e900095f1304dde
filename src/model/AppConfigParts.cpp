/*
 * Reads the small records nested in the configuration. Each readFields first runs BaseModel's,
 * then returns early unless the value is an object, so any other value leaves the record at its
 * defaults. ShareConfig additionally narrows its platform code to the known range.
 */
#include "model/AppConfigParts.h"

void Version::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    date = fields.text(u"date");
    dtu = fields.integer(u"dtu");
    introduce = fields.text(u"introduce");
    isForce = fields.boolean(u"isForce");
    platform = fields.text(u"platform");
    url = fields.text(u"url");
    versionInt = fields.integer(u"versionInt");
    versionSn = fields.text(u"versionSn");
}

void TabMenu::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    index = fields.integer(u"index");
    show = fields.integer(u"show");
    name = fields.text(u"name");
}

void Ad::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    // Read as formatted text, so a numeric id such as 12345 becomes the text "12345".
    adPositionId = fields.formatted(u"adPositionId");
    isOpen = fields.boolean(u"isOpen");
}

void Share::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    title = fields.text(u"title");
    descri = fields.text(u"description");
    icon = fields.text(u"icon");
}

void Sign::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    todaySign = fields.boolean(u"todaySign");
    // Read leniently: a text like "0.5" gives 0.5, and a text with no leading number gives 0.
    todaySignIncome = fields.real(u"todaySignIncome");
    tomorrowSignIncome = fields.real(u"tomorrowSignIncome");
}

void ShareConfig::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    // Codes outside 1 to 5 become 0. For example, 7 gives 0 and 3 stays 3.
    const int code = fields.integer(u"platform");
    // Only the five share codes (QQ, Weibo, WeChat chat, Moments, QZone) are kept.
    platform = (code >= 1 && code <= 5) ? code : 0;
    title = fields.text(u"title");
    show = fields.integer(u"show");
}

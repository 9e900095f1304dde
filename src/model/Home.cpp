#include "model/Home.h"

#include "model/RecordHooks.h"

#include <QUrl>

void Home::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    id = Read::formatted(o, QStringLiteral("id"));
    cover = Read::text(o, QStringLiteral("cover")) + QStringLiteral("?imageView2/2/w/200/h/160");
    createDatetime = Read::text(o, QStringLiteral("createDatetime"));
    createTime = Read::text(o, QStringLiteral("createTime"));
    discount = Read::text(o, QStringLiteral("discount"));
    income = Read::text(o, QStringLiteral("income"));
    isHighPrice = Read::integer(o, QStringLiteral("isHighPrice"));
    memberId = Read::text(o, QStringLiteral("memberId"));
    readCount = Read::text(o, QStringLiteral("readCount"));
    shareCount = Read::text(o, QStringLiteral("shareCount"));
    source = Read::text(o, QStringLiteral("source"));
    status = Read::text(o, QStringLiteral("status"));
    tag = Read::text(o, QStringLiteral("tag"));
    threshold = Read::text(o, QStringLiteral("threshold"));
    title = Read::text(o, QStringLiteral("title"));
    type = Read::text(o, QStringLiteral("type"));
    url = Read::text(o, QStringLiteral("url"));
    shareUrl = Read::text(o, QStringLiteral("shareUrl"));
    shareConfig = makeRecords<ShareConfig>(Read::array(o, QStringLiteral("shareConfig")));
    descri = Read::text(o, QStringLiteral("description"));
    quickShare = Read::integer(o, QStringLiteral("quickShare"));
    showPrice = Read::integer(o, QStringLiteral("showPrice"));
    weixin = Read::object(o, QStringLiteral("weixin"));
    shareType = Read::lenientInt(o, QStringLiteral("shareType"));
}

QString Home::qqURL() const
{
    return urlOnDomain(url, type, RecordHooks::currentConfig().qqDomain);
}

QString Home::weiboURL() const
{
    return urlOnDomain(url, type, RecordHooks::currentConfig().weiboDomain);
}

QString Home::urlOnDomain(const QString& url, const QString& type, const QString& domain)
{
    if (domain.isEmpty() || url.isNull() || JsonValue::leadingInt(type) == 20)
        return {};
    const QUrl parsed(url);
    if (parsed.scheme().isEmpty() || parsed.host().isEmpty())
        return {};
    // The rest is the text after "scheme://host" as written: port, path, query and fragment.
    // User information before the host stays in front of the new domain, so the rest starts
    // after the written host and not at a character count that would cut into it.
    const qsizetype authorityStart = url.indexOf(QStringLiteral("://"));
    if (authorityStart < 0)
        return {};
    qsizetype hostStart = authorityStart + 3;
    qsizetype authorityEnd = hostStart;
    while (authorityEnd < url.size() && url[authorityEnd] != u'/' && url[authorityEnd] != u'?'
           && url[authorityEnd] != u'#')
        ++authorityEnd;
    QString userInfo;
    const qsizetype at = url.lastIndexOf(u'@', authorityEnd - 1);
    if (at >= hostStart) {
        userInfo = url.mid(hostStart, at + 1 - hostStart);
        hostStart = at + 1;
    }
    qsizetype hostEnd = hostStart;
    if (hostStart < authorityEnd && url[hostStart] == u'[') {
        const qsizetype close = url.indexOf(u']', hostStart);
        hostEnd = (close < 0 || close >= authorityEnd) ? authorityEnd : close + 1;
    } else {
        while (hostEnd < authorityEnd && url[hostEnd] != u':')
            ++hostEnd;
    }
    const QString rest = url.mid(hostEnd);
    if (rest.isEmpty())
        return {};
    return parsed.scheme() + QStringLiteral("://") + userInfo + domain + rest;
}

const RoleTable<Home>& Home::roles()
{
    static const RoleTable<Home> table = RoleTable<Home>()
                                             .field("homeId", &Home::id)
                                             .image("cover", &Home::cover)
                                             .field("title", &Home::title)
                                             .field("descri", &Home::descri)
                                             .field("income", &Home::income)
                                             .field("readCount", &Home::readCount)
                                             .field("isHighPrice", &Home::isHighPrice)
                                             .field("quickShare", &Home::quickShare)
                                             .field("showPrice", &Home::showPrice)
                                             .field("shareType", &Home::shareType);
    return table;
}

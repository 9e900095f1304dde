/*
 * Reads a feed article and builds its QQ and Weibo links by swapping the host of its URL for a
 * configured domain. It also lists the fields a feed row shows as roles. qqURL and weiboURL look
 * up the current configuration on every call, so they follow a changed domain without rereading
 * the article.
 */
#include "model/Home.h"

#include "model/RecordHooks.h"

#include <QUrl>

void Home::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    id = fields.formatted(u"id");
    // The suffix is appended even when "cover" is missing, which leaves only the suffix text.
    cover = fields.text(u"cover") + QStringLiteral("?imageView2/2/w/200/h/160");
    createDatetime = fields.text(u"createDatetime");
    createTime = fields.text(u"createTime");
    discount = fields.text(u"discount");
    income = fields.text(u"income");
    isHighPrice = fields.integer(u"isHighPrice");
    memberId = fields.text(u"memberId");
    readCount = fields.text(u"readCount");
    shareCount = fields.text(u"shareCount");
    source = fields.text(u"source");
    status = fields.text(u"status");
    tag = fields.text(u"tag");
    threshold = fields.text(u"threshold");
    title = fields.text(u"title");
    type = fields.text(u"type");
    url = fields.text(u"url");
    shareUrl = fields.text(u"shareUrl");
    shareConfig = makeRecords<ShareConfig>(fields, u"shareConfig");
    descri = fields.text(u"description");
    quickShare = fields.integer(u"quickShare");
    showPrice = fields.integer(u"showPrice");
    weixin = fields.object(u"weixin");
    // Arrays, objects, null and missing keys give 0.
    shareType = fields.lenientInt(u"shareType");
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
    // Type is compared by its leading integer, so "20x" also has no variant.
    if (domain.isEmpty() || url.isNull() || JsonValue::leadingInt(type) == 20)
        return {};
    const QUrl parsed(url);
    // A relative URL has no scheme or host and gets no variant.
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
    // The authority runs from after "://" to the first '/', '?' or '#'.
    while (authorityEnd < url.size() && url[authorityEnd] != u'/' && url[authorityEnd] != u'?'
           && url[authorityEnd] != u'#')
        ++authorityEnd;
    QString userInfo;
    // Only an '@' inside the authority counts as user info. An '@' in the path or query lies
    // beyond authorityEnd and is ignored.
    const qsizetype at = url.lastIndexOf(u'@', authorityEnd - 1);
    if (at >= hostStart) {
        userInfo = url.mid(hostStart, at + 1 - hostStart);
        hostStart = at + 1;
    }
    qsizetype hostEnd = hostStart;
    // A bracketed IPv6 host ends after its ']'. If no ']' appears within the authority, the host
    // runs to the authority's end.
    if (hostStart < authorityEnd && url[hostStart] == u'[') {
        const qsizetype close = url.indexOf(u']', hostStart);
        hostEnd = (close < 0 || close >= authorityEnd) ? authorityEnd : close + 1;
    } else {
        // Otherwise the host ends at a ':' that starts a port.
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
    // Built once, on the first call. The article's id is exposed under the role name "homeId".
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

/*
 * Generates the sandbox home feed rather than storing it. Channels come from the content_types
 * fixture; article builds each record from its channel and number alone, and contentList assembles
 * pages of those records. Each member's channel order lives in m_orders: setPersonContentType
 * writes it and personChannels reads it, falling back to the first kDefaultChosen channels until
 * the member saves one. The member routes first resolve the token through the server's members and
 * answer loginExpired for an unknown one.
 */
#include "SandboxContent.h"

#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QJsonDocument>
#include <QRandomGenerator>

#include <algorithm>

namespace {
constexpr int kReplyFailed = 1;
// How many fixture channels a member gets before choosing an order.
constexpr int kDefaultChosen = 6;

const char* const kSubjects[] = {"早起", "散步", "家常菜", "老照片", "小城", "周末", "读书",
                                 "绿植", "旧物", "手机", "节气", "晚霞", "邻居", "乡愁"};
const char* const kTemplates[] = {"关于%1的十个小常识，看完涨知识了",
                                  "%2频道：%1背后的故事，很多人不知道",
                                  "坚持%1一个月后，我发现了这些变化",
                                  "%1的正确打开方式，转给身边的人",
                                  "今天聊聊%1：一篇写给普通人的长文",
                                  "%2｜%1原来还能这样，网友直呼学到了",
                                  "从%1说起，这份清单请收好"};
// Share types every page goes through: the four the app knows, and one it does not.
const int kShareTypes[] = {0, 1, 0, 3, 2, 0, 4, 1, 7, 0};

// A missing, non-numeric or below-1 page reads as page 1, so page 0 or -3 returns the first page.
int pageOf(const SandboxRequest& request)
{
    bool ok = false;
    const int page = request.value(QStringLiteral("page")).toInt(&ok);
    return ok && page >= 1 ? page : 1;
}
} // namespace

SandboxContent::SandboxContent(SandboxServer* server)
    : m_server(server)
{
}

void SandboxContent::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("api/content/getContentList"),
                  [this](const SandboxRequest& request) { return contentList(request); });
    routes.insert(QStringLiteral("api/member/getPersonContentTypeList"),
                  [this](const SandboxRequest& request) { return personContentTypes(request); });
    routes.insert(QStringLiteral("api/member/setPersonContentType"),
                  [this](const SandboxRequest& request) { return setPersonContentType(request); });
}

QJsonArray SandboxContent::channels() const
{
    return QJsonDocument::fromJson(m_server->fixture(QStringLiteral("content_types.json"))).array();
}

QJsonArray SandboxContent::personChannels(const QString& memberId) const
{
    // A saved order is returned exactly as stored, even if the fixture has changed since.
    if (const auto it = m_orders.constFind(memberId); it != m_orders.constEnd())
        return it.value();
    QJsonArray chosen;
    const QJsonArray all = channels();
    // A fixture with fewer than kDefaultChosen channels simply yields all of them.
    for (int i = 0; i < all.size() && i < kDefaultChosen; ++i)
        chosen.append(all.at(i));
    return chosen;
}

QJsonObject SandboxContent::article(int channel, int number) const
{
    QString channelName;
    // The channel name is the "type" of the matching fixture entry; the last match wins, and an
    // unknown channel leaves the name empty.
    for (const QJsonValue& entry : channels()) {
        if (entry.toObject().value(QStringLiteral("id")).toInt() == channel)
            channelName = entry.toObject().value(QStringLiteral("type")).toString();
    }
    // Ids stay distinct while number is below 1000; numbers reach only PageSize * PageCount = 50.
    // For example, channel 3, number 12 gives id 3012.
    const int id = channel * 1000 + number;
    const int variant = number - 1;
    // The 0-based variant drives every rotating property. For example, channel 2, number 1 gives
    // variant 0, subject index (10 + 0) % 14 = 10 and template index (2 + 0) % 7 = 2.
    const QString subject = QString::fromUtf8(kSubjects[(channel * 5 + variant) % std::size(kSubjects)]);
    // Templates name the subject (%1) and some also the channel (%2).
    const QString title = QString::fromUtf8(kTemplates[(channel + variant) % std::size(kTemplates)])
                              .replace(QLatin1String("%1"), subject)
                              .replace(QLatin1String("%2"), channelName);
    const QString base = m_server->baseText();
    // For example, channel 3, number 12 gives "<base>/h5/article.html?id=3012".
    const QString articleUrl = QStringLiteral("%1/h5/article.html?id=%2").arg(base).arg(id);

    // The fields below cycle on variant: shareUrl on variants 0, 3, 6 and so on; income from 0.10
    // to 0.80; isHighPrice 1 when variant % 5 is 2 and 2 when it is 4; quickShare off when variant
    // % 6 is 5; the price hidden when variant % 7 is 6; and shareType taken from kShareTypes.
    // readCount for id 1001 is 120 + 37037 % 9800 = 7757.
    QJsonObject record{
        {QStringLiteral("id"), id},
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), QStringLiteral("%1：%2").arg(channelName, subject)},
        {QStringLiteral("cover"), QStringLiteral("%1/img/cover_%2_%3.png").arg(base).arg(channel).arg(number)},
        {QStringLiteral("url"), articleUrl},
        {QStringLiteral("shareUrl"), variant % 3 == 0 ? articleUrl + QStringLiteral("&from=share") : QString()},
        {QStringLiteral("income"), QString::asprintf("%.2f", 0.1 * (1 + variant % 8))},
        {QStringLiteral("readCount"), QString::number(120 + (id * 37) % 9800)},
        {QStringLiteral("shareCount"), QString::number((id * 13) % 500)},
        {QStringLiteral("isHighPrice"), variant % 5 == 2 ? 1 : variant % 5 == 4 ? 2 : 0},
        {QStringLiteral("quickShare"), variant % 6 == 5 ? 0 : 1},
        {QStringLiteral("showPrice"), variant % 7 == 6 ? 0 : 1},
        {QStringLiteral("shareType"), kShareTypes[variant % std::size(kShareTypes)]},
        {QStringLiteral("type"), QString::number(channel)},
        {QStringLiteral("source"), QStringLiteral("雅洛精选")},
        {QStringLiteral("status"), QStringLiteral("1")},
    };
    // Platform lists: every fourth article offers its own platforms, every eighth hides them all.
    if (variant % 4 == 1) {
        QJsonArray platforms;
        // Variants 1, 5, 9, 13 and so on get a list; of these, 5, 13 and so on hide every
        // platform, so shown and hidden lists alternate.
        const bool allHidden = variant % 8 == 5;
        // Platforms go out in this order, not sorted by code.
        for (const auto& [code, name] : {std::pair{3, "微信"}, {4, "朋友圈"}, {1, "QQ"}, {5, "QQ空间"}})
            platforms.append(QJsonObject{{QStringLiteral("platform"), code},
                                         {QStringLiteral("title"), QString::fromUtf8(name)},
                                         {QStringLiteral("show"), allHidden ? 0 : 1}});
        record.insert(QStringLiteral("shareConfig"), platforms);
    }
    // Variants 1, 4, 7 and so on also carry a weixin object.
    if (variant % 3 == 1)
        record.insert(QStringLiteral("weixin"), QJsonObject{{QStringLiteral("appId"), QStringLiteral("wxsandboxarticle")}});
    return record;
}

SandboxReply SandboxContent::contentList(const SandboxRequest& request)
{
    bool ok = false;
    // The type must parse as an integer and match a fixture channel id; anything else fails.
    const int type = request.value(QStringLiteral("type")).toInt(&ok);
    bool known = false;
    for (const QJsonValue& entry : channels())
        known = known || entry.toObject().value(QStringLiteral("id")).toInt() == type;
    if (!ok || !known)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("栏目不存在"));
    const int page = pageOf(request);

    QJsonArray list;
    // Page p holds numbers (p - 1) * 10 + 1 to p * 10, so page 2 has 11 to 20. Pages beyond
    // PageCount return an empty list with the same count and lastPage.
    if (page <= PageCount) {
        for (int i = 1; i <= PageSize; ++i)
            list.append(article(type, (page - 1) * PageSize + i));
    }
    // Random order: the page's articles come shuffled.
    if (request.value(QStringLiteral("sort")) == QStringLiteral("-1")) {
        // Only the page's own articles are reordered, using Qt's global generator, so the order
        // differs from request to request.
        QList<QJsonValue> shuffled(list.begin(), list.end());
        std::shuffle(shuffled.begin(), shuffled.end(), *QRandomGenerator::global());
        list = QJsonArray();
        for (const QJsonValue& value : shuffled)
            list.append(value);
    }
    // count is the 50-article total whatever the page.
    return SandboxReply::ok(QJsonObject{{QStringLiteral("list"), list},
                                        {QStringLiteral("page"), page},
                                        {QStringLiteral("type"), type},
                                        {QStringLiteral("count"), PageSize * PageCount},
                                        {QStringLiteral("lastPage"), PageCount}});
}

SandboxReply SandboxContent::personContentTypes(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    return SandboxReply::ok(QJsonObject{{QStringLiteral("list"), personChannels(member->memberId)}});
}

SandboxReply SandboxContent::setPersonContentType(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    const QJsonDocument document =
        QJsonDocument::fromJson(request.value(QStringLiteral("personContentType")).toUtf8());
    // personContentType must be JSON array text with at least one entry; an empty array is
    // refused, so a saved order cannot be cleared this way.
    if (!document.isArray() || document.array().isEmpty())
        return SandboxReply::fail(kReplyFailed, QStringLiteral("栏目格式错误"));
    // Fixture entries keyed by id; if the fixture repeats an id, the last entry is kept.
    QHash<int, QJsonObject> known;
    for (const QJsonValue& entry : channels())
        known.insert(entry.toObject().value(QStringLiteral("id")).toInt(), entry.toObject());
    QJsonArray order;
    QSet<int> seen;
    for (const QJsonValue& entry : document.array()) {
        const QJsonValue id = entry.toObject().value(QStringLiteral("id"));
        // Each entry needs a numeric "id" that names a known channel and appears only once. For
        // example, [{"id":2},{"id":2}] fails at the second entry, and nothing is saved because
        // m_orders changes only after the whole list passes.
        if (!id.isDouble() || !known.contains(id.toInt()) || seen.contains(id.toInt()))
            return SandboxReply::fail(kReplyFailed, QStringLiteral("栏目格式错误"));
        seen.insert(id.toInt());
        QJsonObject channel = known.value(id.toInt());
        // sort is renumbered 1, 2, 3 in the given order, and the stored record is the fixture's,
        // so any other fields the client sent are dropped.
        channel.insert(QStringLiteral("sort"), int(order.size()) + 1);
        order.append(channel);
    }
    // Replaces any earlier order of this member.
    m_orders.insert(member->memberId, order);
    return SandboxReply::ok(QJsonObject(), QStringLiteral("设置成功"));
}

/*
 * Holds two bounded queues, one of custom push messages and one of remote notifications. A test or
 * a person fills them through "sandbox/push", and the app empties them through
 * "sandbox/push/poll". A message is either a demo built by demoExtras() from its kind or the JSON
 * object posted as the body, and enqueue() wraps both. The same class answers the mission
 * endpoints with fixed data; mission id 1 is the one the mission demo message points to.
 */
#include "SandboxPush.h"

#include "SandboxArticles.h"
#include "SandboxImages.h"
#include "SandboxServer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kReplyFailed = 1;
constexpr qsizetype kMaxWaiting = 50; // a runaway trigger cannot grow the queue without end
} // namespace

SandboxPush::SandboxPush(SandboxServer* server) : m_server(server) {}

void SandboxPush::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("sandbox/push"), [this](const SandboxRequest& r) { return push(r); });
    routes.insert(QStringLiteral("sandbox/push/poll"), [this](const SandboxRequest& r) { return poll(r); });
    routes.insert(QStringLiteral("api/mission/getMissionDetail"),
                  [this](const SandboxRequest& r) { return missionDetail(r); });
    routes.insert(QStringLiteral("api/mission/getMissionList"),
                  [this](const SandboxRequest& r) { return missionList(r); });
}

QJsonObject SandboxPush::demoExtras(const QString& kind) const
{
    // Icons and pictures are absolute URLs on the server's base, so they follow whatever port
    // listen() took.
    const QString base = m_server->baseText();
    auto message = [&](int type, const QString& title, const QString& button, int buttonType,
                       const QString& id, const QString& picture) {
        QJsonObject extras{{QStringLiteral("type"), type},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("button"), button},
                           {QStringLiteral("buttonType"), buttonType},
                           {QStringLiteral("titleIco"), QStringLiteral("%1/img/push_icon_%2.png").arg(base, kind)},
                           {QStringLiteral("contentIco"), picture},
                           {QStringLiteral("popLevel"), QStringLiteral("1")},
                           {QStringLiteral("realPushTime"), QStringLiteral("2016-08-01 10:00:00")}};
        // Only messages that point to an item carry "type_value"; the notice passes an empty id
        // and so has none.
        if (!id.isEmpty())
            extras.insert(QStringLiteral("type_value"), QJsonObject{{QStringLiteral("id"), id}});
        return extras;
    };
    if (kind == QLatin1String("notice"))
        return message(1, QStringLiteral("系统通知"), QStringLiteral("知道了"), 1, {},
                       QStringLiteral("%1/img/push_notice.png").arg(base));
    if (kind == QLatin1String("article")) {
        // Expects at least one article, since first() is taken from the list. The id goes through
        // QVariant, so a numeric id arrives as text, e.g. 12 becomes "12".
        const QJsonObject article = m_server->articles()->articles().first().toObject();
        return message(2, QStringLiteral("高价文章来了"), QStringLiteral("立即分享"), 2,
                       article.value(QStringLiteral("id")).toVariant().toString(),
                       article.value(QStringLiteral("cover")).toString());
    }
    // Expects at least one poster for the same reason; the message points to the first one.
    if (kind == QLatin1String("image"))
        return message(3, QStringLiteral("新海报上线"), QStringLiteral("去看看"), 3,
                       m_server->images()->posters().first().id,
                       QStringLiteral("%1/img/push_image.png").arg(base));
    // Its id "1" is the only mission id missionDetail() accepts.
    if (kind == QLatin1String("mission"))
        return message(4, QStringLiteral("新任务开启"), QStringLiteral("去做任务"), 3, QStringLiteral("1"),
                       QStringLiteral("%1/img/push_mission.png").arg(base));
    return {};
}

namespace {
void appendBounded(QJsonArray& queue, const QJsonObject& entry)
{
    // Drops the oldest entry once the queue holds kMaxWaiting, so with 50 waiting the 51st push
    // removes the first and the size stays 50.
    if (queue.size() >= kMaxWaiting)
        queue.removeFirst();
    queue.append(entry);
}
} // namespace

void SandboxPush::enqueue(const QJsonObject& extras)
{
    // The message's "content" repeats the "title" of its extras.
    appendBounded(m_waiting, QJsonObject{{QStringLiteral("content"), extras.value(QStringLiteral("title"))},
                                         {QStringLiteral("extras"), extras}});
}

void SandboxPush::enqueueRemote(const QString& alert)
{
    // Shaped like an APNs payload: an "aps" object with the alert text and the default sound.
    appendBounded(m_remote, QJsonObject{{QStringLiteral("aps"),
                                         QJsonObject{{QStringLiteral("alert"), alert},
                                                     {QStringLiteral("sound"), QStringLiteral("default")}}}});
}

SandboxReply SandboxPush::push(const SandboxRequest& request)
{
    // The remote kind is tested first, so it never reaches demoExtras(), which has no such kind.
    if (request.value(QStringLiteral("kind")) == QLatin1String("remote")) {
        const QString alert = request.value(QStringLiteral("alert"));
        enqueueRemote(alert.isEmpty() ? QStringLiteral("今日高价文章已更新，快去分享赚钱吧") : alert);
        return SandboxReply::ok(QJsonObject{{QStringLiteral("waiting"), waiting()}});
    }
    QJsonObject extras;
    // A "kind" parameter wins over any body; without one, a body that is not a JSON object counts
    // as empty.
    if (request.has(QStringLiteral("kind"))) {
        extras = demoExtras(request.value(QStringLiteral("kind")));
    } else {
        const QJsonDocument body = QJsonDocument::fromJson(request.body);
        extras = body.isObject() ? body.object() : QJsonObject();
    }
    // An unknown kind, an empty or non-object body and a body of "{}" all end here, because each
    // leaves extras empty.
    if (extras.isEmpty())
        return SandboxReply::fail(kReplyFailed,
                                  QStringLiteral("kind: notice, article, image, mission or remote; or a JSON body"));
    enqueue(extras);
    // The "waiting" count spans both queues, so it includes remote notifications not yet polled.
    return SandboxReply::ok(QJsonObject{{QStringLiteral("waiting"), waiting()}});
}

SandboxReply SandboxPush::poll(const SandboxRequest&)
{
    // Takes both queues and empties them in the same call, so each queued entry reaches exactly
    // one poll; the request itself is ignored.
    const QJsonObject waiting{{QStringLiteral("messages"), m_waiting}, {QStringLiteral("notifications"), m_remote}};
    m_waiting = QJsonArray();
    m_remote = QJsonArray();
    return SandboxReply::ok(waiting);
}

SandboxReply SandboxPush::missionDetail(const SandboxRequest& request)
{
    const QString id = request.value(QStringLiteral("missionId"));
    // The id is compared as text, so "01" or a missing id is refused.
    if (id != QLatin1String("1"))
        return SandboxReply::fail(kReplyFailed, QStringLiteral("任务不存在"));
    const QString base = m_server->baseText();
    // The reply's id is the number 1, although the request carries it as text.
    return SandboxReply::ok(QJsonObject{{QStringLiteral("id"), 1},
                                        {QStringLiteral("title"), QStringLiteral("转发三篇文章")},
                                        {QStringLiteral("avatar"), QStringLiteral("%1/img/mission_1.png").arg(base)},
                                        {QStringLiteral("award"), QStringLiteral("1.50")},
                                        {QStringLiteral("num"), 10},
                                        {QStringLiteral("joinNum"), 3},
                                        {QStringLiteral("status"), 2},
                                        {QStringLiteral("typeName"), QStringLiteral("分享")},
                                        {QStringLiteral("description"), QStringLiteral("今日分享满三篇即得奖励")}});
}

SandboxReply SandboxPush::missionList(const SandboxRequest&)
{
    const QString base = m_server->baseText();
    // Each mission's avatar is mission_<id>.png on the base URL, e.g. mission_3.png for id 3.
    auto mission = [&](int id, const QString& title, int status, int joinExpire) {
        return QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("avatar"), QStringLiteral("%1/img/mission_%2.png").arg(base).arg(id)},
                           {QStringLiteral("award"), QStringLiteral("1.50")},
                           {QStringLiteral("num"), 10},
                           {QStringLiteral("joinNum"), 3},
                           {QStringLiteral("joinExpireTime"), joinExpire},
                           {QStringLiteral("typeName"), QStringLiteral("分享")},
                           {QStringLiteral("description"), QStringLiteral("分享满三篇即得奖励")},
                           {QStringLiteral("status"), status}};
    };
    // Missions 1 to 4 are split over the joined, started and completed lists; only mission 1 has a
    // detail answer.
    const QJsonObject list{
        {QStringLiteral("myJoinList"), QJsonArray{mission(1, QStringLiteral("转发三篇文章"), 1, 5400)}},
        {QStringLiteral("startList"), QJsonArray{mission(2, QStringLiteral("邀请一位好友"), 2, 0)}},
        {QStringLiteral("completeList"),
         QJsonArray{mission(3, QStringLiteral("完善资料"), 4, 0), mission(4, QStringLiteral("首次提现"), 4, 0)}},
        {QStringLiteral("joinMoney"), QStringLiteral("1.5")},
        {QStringLiteral("todayCompleteMoney"), QStringLiteral("320.00")},
        {QStringLiteral("lastTimeStart"), QStringLiteral("2016-05-03 14:30:00")}};
    return SandboxReply::ok(QJsonObject{{QStringLiteral("list"), list}});
}

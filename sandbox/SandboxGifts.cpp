/*
 * Keeps the sandbox's money events in memory: a daily sign-in, shared campaign red packets and
 * per-member gifts, each of which credits the member through the server's members table. The
 * constructor seeds the campaigns and gifts, and decorate adds the first open campaign and
 * unclaimed gift to a member's record. The three handlers change this state, so later decorate
 * calls reflect what was taken. Every handler first resolves the token and answers loginExpired
 * for an unknown one.
 */
#include "SandboxGifts.h"

#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QDate>

namespace {
// An amount in cents, which formatMoney turns into the reply's income text.
constexpr qint64 kSignInCents = 15; // within the configured daily range (0.10-0.20)

QString today()
{
    // The key uses the local date in ISO form, so a new sign-in day starts at local midnight.
    return QDate::currentDate().toString(Qt::ISODate);
}
} // namespace

SandboxGifts::SandboxGifts(SandboxServer* server)
    : m_server(server)
{
    // One campaign open to everybody, one already emptied, and a welcome gift for the pupil.
    m_campaigns.insert(QStringLiteral("301"), {QStringLiteral("301"), QStringLiteral("雅洛新春红包"), 100, 37, 88, {}});
    m_campaigns.insert(QStringLiteral("300"), {QStringLiteral("300"), QStringLiteral("雅洛周年红包"), 50, 50, 50, {}});
    m_gifts.insert(QStringLiteral("501"), {QStringLiteral("501"), QStringLiteral("100002"),
                                           QStringLiteral("师傅给您发了一个红包"),
                                           QStringLiteral("新人见面礼"), 100, false});
}

void SandboxGifts::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("api/member/signIn"), [this](const SandboxRequest& r) { return signIn(r); });
    routes.insert(QStringLiteral("api/gift/loot"), [this](const SandboxRequest& r) { return loot(r); });
    routes.insert(QStringLiteral("api/gift/receive"), [this](const SandboxRequest& r) { return receive(r); });
}

void SandboxGifts::decorate(const QString& memberId, QJsonObject& record) const
{
    // At most one campaign is added: the first, in the container's iteration order, that has
    // packets left and that this member has not taken.
    for (const Campaign& campaign : m_campaigns) {
        if (campaign.taked < campaign.total && !campaign.takenBy.contains(memberId)) {
            record.insert(QStringLiteral("campaign"),
                          QJsonObject{{QStringLiteral("id"), campaign.id},
                                      {QStringLiteral("title"), campaign.title},
                                      {QStringLiteral("total"), campaign.total},
                                      {QStringLiteral("taked"), campaign.taked}});
            break;
        }
    }
    for (const Gift& gift : m_gifts) {
        // Likewise, at most one gift is added: one of this member's that is still unreceived.
        // Other members' gifts never show, and "type" is always 1.
        if (gift.memberId == memberId && !gift.received) {
            record.insert(QStringLiteral("gift"), QJsonObject{{QStringLiteral("id"), gift.id},
                                                              {QStringLiteral("title"), gift.title},
                                                              {QStringLiteral("remark"), gift.remark},
                                                              {QStringLiteral("type"), 1}});
            break;
        }
    }
}

SandboxReply SandboxGifts::signIn(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    // The key is the date, ':' and the member id, so a second sign-in on the same day fails while
    // the next day's succeeds.
    const QString key = today() + QLatin1Char(':') + member->memberId;
    if (m_signedIn.contains(key))
        return SandboxReply::fail(ReplyCodeAlreadySignedIn, QStringLiteral("今天已经签到过了"));
    m_signedIn.insert(key);
    m_server->members()->credit(member->memberId, kSignInCents);
    return SandboxReply::ok(QJsonObject{{QStringLiteral("income"), SandboxMembers::formatMoney(kSignInCents)}},
                            QStringLiteral("签到成功"));
}

SandboxReply SandboxGifts::loot(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    auto it = m_campaigns.find(request.value(QStringLiteral("campaign_id")));
    // An unknown campaign id and an emptied campaign answer with the same code and message.
    if (it == m_campaigns.end() || it->taked >= it->total)
        return SandboxReply::fail(ReplyCodeRedPacketTaken, QStringLiteral("来晚了，红包已经被抢完了"));
    if (it->takenBy.contains(member->memberId))
        return SandboxReply::fail(ReplyCodeRedPacketTaken, QStringLiteral("这个红包您已经抢过了"));
    // takenBy and taked change together, so a member gets at most one packet per campaign, and the
    // campaign stops being offered once taked reaches total.
    it->takenBy.insert(member->memberId);
    ++it->taked;
    m_server->members()->credit(member->memberId, it->cents);
    return SandboxReply::ok(QJsonObject{{QStringLiteral("id"), it->id},
                                        {QStringLiteral("title"), it->title},
                                        {QStringLiteral("remark"), it->title},
                                        {QStringLiteral("money"), SandboxMembers::formatMoney(it->cents)}});
}

SandboxReply SandboxGifts::receive(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    auto it = m_gifts.find(request.value(QStringLiteral("gift_id")));
    // An unknown id, another member's gift and an already received gift all get the same failure.
    if (it == m_gifts.end() || it->memberId != member->memberId || it->received)
        return SandboxReply::fail(ReplyCodeRedPacketTaken, QStringLiteral("红包已经领过了"));
    // received is set before the credit, so each gift pays once and decorate stops showing it.
    it->received = true;
    m_server->members()->credit(member->memberId, it->cents);
    return SandboxReply::ok(QJsonObject{{QStringLiteral("id"), it->id},
                                        {QStringLiteral("title"), it->title},
                                        {QStringLiteral("remark"), it->remark},
                                        {QStringLiteral("money"), SandboxMembers::formatMoney(it->cents)}});
}

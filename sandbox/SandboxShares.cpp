/*
 * Records share reports from the app and credits each reporting member with a reward read once, at
 * construction, from a compiled-in fixture. The pre-share call is only recorded. Each of four
 * report endpoints checks the token, the platform code and, where one is named, the item id; it
 * then stores a SandboxShare and credits the member through the member store.
 */
#include "SandboxShares.h"

#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kReplyFailed = 1;
// ShareChannel codes: 1 QQ friend ... 7 save the image and share.
constexpr int kFirstPlatform = 1;
constexpr int kLastPlatform = 7;
} // namespace

SandboxShares::SandboxShares(SandboxServer* server)
    : m_server(server)
{
    // If the fixture cannot be opened, readAll() gives nothing, the object is empty and no reward
    // is loaded.
    QFile file(QStringLiteral(":/sandbox/fixtures/rewards.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject rewards = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = rewards.begin(); it != rewards.end(); ++it)
        m_rewards.insert(it.key(), qRound64(it.value().toString().toDouble() * 100.0));
}

void SandboxShares::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("api/app/beforeAddShare"),
                  [this](const SandboxRequest& request) { return beforeAddShare(request); });
    // The strings become QString copies before the lambdas capture them; the invite report names
    // no id key and so needs no item id.
    const struct { const char* path; const char* kind; const char* idKey; } reports[] = {
        {"api/content/addShare", "content", "contentId"},
        {"api/imageMoney/addShare", "imageMoney", "contentId"},
        {"api/mission/addMissionShare", "mission", "missionId"},
        {"api/member/shareInvite", "invite", nullptr},
    };
    for (const auto& entry : reports) {
        const QString kind = QString::fromLatin1(entry.kind);
        const QString idKey = entry.idKey ? QString::fromLatin1(entry.idKey) : QString();
        routes.insert(QString::fromLatin1(entry.path),
                      [this, kind, idKey](const SandboxRequest& request) {
                          return report(request, kind, idKey);
                      });
    }
}

SandboxReply SandboxShares::beforeAddShare(const SandboxRequest& request)
{
    // Only records the request's fields, with no token check, and always answers success.
    m_preReports.append({request.value(QStringLiteral("contentId")),
                         request.value(QStringLiteral("appId")),
                         request.value(QStringLiteral("platform")),
                         request.value(QStringLiteral("type"))});
    return SandboxReply::ok();
}

SandboxReply SandboxShares::report(const SandboxRequest& request, const QString& kind,
                                   const QString& idKey)
{
    SandboxMembers* members = m_server->members();
    const SandboxMember* member = members->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    bool numeric = false;
    const int platform = request.value(QStringLiteral("platform")).toInt(&numeric);
    // Non-numeric codes and codes outside 1..7 are refused, e.g. "8" or "x".
    if (!numeric || platform < kFirstPlatform || platform > kLastPlatform)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("分享平台错误"));
    const QString itemId = idKey.isEmpty() ? QString() : request.value(idKey);
    // An endpoint that names an id key refuses an empty or missing id.
    if (!idKey.isEmpty() && itemId.isEmpty())
        return SandboxReply::fail(kReplyFailed, QStringLiteral("分享内容不存在"));

    SandboxShare share;
    share.path = request.path;
    share.memberId = member->memberId;
    share.itemId = itemId;
    share.platform = platform;
    // The article report of the system sheet spells its key "platdormString".
    share.platformString = request.has(QStringLiteral("platformString"))
                               ? request.value(QStringLiteral("platformString"))
                               : request.value(QStringLiteral("platdormString"));
    // The income is looked up by the endpoint's kind, fixed when install() built the route.
    share.incomeCents = reward(kind);
    share.time = QDateTime::currentDateTimeUtc();
    m_shares.append(share);
    // The share is stored and credited in the same call, so a repeated report is stored and
    // credited again.
    members->credit(member->memberId, share.incomeCents);
    return SandboxReply::ok(QJsonObject{{QStringLiteral("income"),
                                         SandboxMembers::formatMoney(share.incomeCents)}},
                            QStringLiteral("分享成功"));
}

#pragma once

#include "SandboxHttp.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <functional>

class SandboxServer;

// One credited share report.
struct SandboxShare
{
    QString path;            // the report endpoint
    QString memberId;
    QString itemId;          // "contentId" or "missionId"; empty for invites
    int platform = 0;
    QString platformString;  // activity type of a system-sheet share
    qint64 incomeCents = 0;
    QDateTime time;
};

// A pre-report ("api/app/beforeAddShare"): recorded, never credited.
struct SandboxPreReport
{
    QString contentId;
    QString appId;
    QString platform;
    QString type;
};

// The share reports: each confirmed share is recorded and credits the member.
class SandboxShares
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxShares(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    QList<SandboxShare> shares() const { return m_shares; }
    QList<SandboxPreReport> preReports() const { return m_preReports; }
    // What one credited share of a kind pays, in cents ("content", "imageMoney", "mission",
    // "invite").
    qint64 reward(const QString& kind) const { return m_rewards.value(kind); }

private:
    SandboxReply beforeAddShare(const SandboxRequest& request);
    SandboxReply report(const SandboxRequest& request, const QString& kind, const QString& idKey);

    SandboxServer* m_server;
    QHash<QString, qint64> m_rewards;
    QList<SandboxShare> m_shares;
    QList<SandboxPreReport> m_preReports;
};

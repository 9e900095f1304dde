#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <functional>

class SandboxServer;

// The daily sign-in and the red packets: a campaign every member may grab once while packets
// remain, and gifts addressed to one member.
class SandboxGifts
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxGifts(SandboxServer* server);
    void install(QHash<QString, Handler>& routes);

    // Adds the member's open campaign and gift to a member record.
    void decorate(const QString& memberId, QJsonObject& record) const;

    static constexpr int ReplyCodeAlreadySignedIn = -132;
    static constexpr int ReplyCodeRedPacketTaken = -1204;

private:
    struct Campaign
    {
        QString id;
        QString title;
        int total = 0;
        int taked = 0;
        qint64 cents = 0;
        QSet<QString> takenBy;
    };
    struct Gift
    {
        QString id;
        QString memberId;
        QString title;
        QString remark;
        qint64 cents = 0;
        bool received = false;
    };

    SandboxReply signIn(const SandboxRequest& request);
    SandboxReply loot(const SandboxRequest& request);
    SandboxReply receive(const SandboxRequest& request);

    SandboxServer* m_server;
    QSet<QString> m_signedIn; // "<date>:<member id>"
    QHash<QString, Campaign> m_campaigns;
    QHash<QString, Gift> m_gifts;
};

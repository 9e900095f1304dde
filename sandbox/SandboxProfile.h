#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

class SandboxServer;

// The profile details of each member (the option lists, the member's choices, the identity
// number), the avatar upload (kept in memory and served back under "avatars/") and the save.
class SandboxProfile
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxProfile(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    // The member's profile fields as stored (tests read them).
    QJsonObject profileOf(const QString& memberId) const;
    // The stored avatar pictures, by the name the upload answered.
    QByteArray avatar(const QString& name) const { return m_avatars.value(name); }

private:
    SandboxReply getMemberInterest(const SandboxRequest& request);
    SandboxReply modifyMemberInfo(const SandboxRequest& request);
    SandboxReply uploadMemberAvatar(const SandboxRequest& request);
    SandboxReply serveAvatar(const SandboxRequest& request);

    bool listed(const QString& list, const QString& id) const;

    SandboxServer* m_server;
    QJsonObject m_lists;                    // "sex", "revenue", "education", "industry", "interest"
    QJsonObject m_defaults;
    QHash<QString, QJsonObject> m_profiles; // member id -> fields
    QHash<QString, QByteArray> m_avatars;   // "avatars/<n>.jpg" -> JPEG
};

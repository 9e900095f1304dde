#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

class SandboxServer;

// The member's pupils (pages of ten, 23 pupils), the contacts upload (counts the numbers it
// recognises as pupils; the contacts themselves are not kept), the wake-up sentences and the
// wake-up push (once a day per member).
class SandboxPupils
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxPupils(SandboxServer* server);
    void install(QHash<QString, Handler>& routes);

    static constexpr int kPupils = 23;
    // How many numbers the last upload of a member held (for tests and the log).
    int lastUploadNumbers(const QString& memberId) const { return m_uploadNumbers.value(memberId, -1); }

private:
    SandboxReply pupils(const SandboxRequest& request);
    SandboxReply contacts(const SandboxRequest& request);
    SandboxReply templates(const SandboxRequest& request);
    SandboxReply push(const SandboxRequest& request);

    SandboxServer* m_server;
    QHash<QString, int> m_uploadNumbers;
    QSet<QString> m_wokenToday;
};

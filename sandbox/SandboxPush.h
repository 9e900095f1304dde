#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonArray>

#include <functional>

class SandboxServer;

// Custom push messages and remote notifications on request, and the missions a mission message
// points to. A person (or a test) asks for a message with "sandbox/push" ("kind" = notice,
// article, image or mission; or a POST whose JSON body is the message's "extras"), or for a
// remote notification with "kind" = remote (its text in "alert", else a demo text); the app's
// desktop push stand-in collects what waits from "sandbox/push/poll", each once.
class SandboxPush
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxPush(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    // The "extras" of a demo message of that kind; an empty object for an unknown kind.
    QJsonObject demoExtras(const QString& kind) const;
    // Queues a custom message carrying these extras.
    void enqueue(const QJsonObject& extras);
    // Queues a remote notification whose "aps" "alert" is the text.
    void enqueueRemote(const QString& alert);
    int waiting() const { return int(m_waiting.size() + m_remote.size()); }

private:
    SandboxReply push(const SandboxRequest& request);
    SandboxReply poll(const SandboxRequest& request);
    SandboxReply missionDetail(const SandboxRequest& request);
    SandboxReply missionList(const SandboxRequest& request);

    SandboxServer* m_server;
    QJsonArray m_waiting;
    QJsonArray m_remote;
};

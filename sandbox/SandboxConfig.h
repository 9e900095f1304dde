#pragma once

#include "SandboxHttp.h"

#include <QHash>

#include <functional>

class SandboxServer;

// The start-up answers: the configuration ("api/app/start") and the feed channels
// ("api/app/getContentType").
class SandboxConfig
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxConfig(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    // The configuration record as the next start answer would carry it.
    QJsonObject configuration();

private:
    SandboxReply start(const SandboxRequest& request);
    SandboxReply contentTypes(const SandboxRequest& request);

    SandboxServer* m_server;
    int m_startsAnswered = 0;
};

#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonArray>

#include <functional>

class SandboxServer;

// The articles (fixtures/articles.json, each with its page under h5/) and the article endpoint
// "api/content/getContentDetail". The feed lists can be served from the same fixture.
class SandboxArticles
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxArticles(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    // Every article record, "{{BASE}}" filled in.
    QJsonArray articles() const;
    // The article with that id; an empty object when there is none.
    QJsonObject article(const QString& id) const;

private:
    SandboxReply contentDetail(const SandboxRequest& request);

    SandboxServer* m_server;
};

#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>

class SandboxServer;

// The home feed: paged articles per channel ("api/content/getContentList") and each member's
// own channel order ("api/member/getPersonContentTypeList", "api/member/setPersonContentType").
//
// Every channel has `PageCount` pages of `PageSize` articles, then empty pages. Articles cycle
// through every share type (0, 1, 2, 3, 4 and an unknown 7), quick share on and off, price shown
// and hidden, high-price flags 0, 1 and 2, platform lists shown, all hidden and absent, with
// generated cover images.
class SandboxContent
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    static constexpr int PageSize = 10;
    static constexpr int PageCount = 5;

    explicit SandboxContent(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    // All channels, as "api/app/getContentType" answers them.
    QJsonArray channels() const;
    // The order a member chose (the first channels until the member saves one).
    QJsonArray personChannels(const QString& memberId) const;
    // The article with its number (1-based) in a channel, as a feed answer carries it.
    QJsonObject article(int channel, int number) const;

private:
    SandboxReply contentList(const SandboxRequest& request);
    SandboxReply personContentTypes(const SandboxRequest& request);
    SandboxReply setPersonContentType(const SandboxRequest& request);

    SandboxServer* m_server;
    QHash<QString, QJsonArray> m_orders; // member id -> chosen channels
};

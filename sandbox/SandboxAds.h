#pragma once

#include "SandboxHttp.h"

#include <QHash>

#include <functional>

class SandboxServer;

// The ad network's stand-in: one creative for each ad slot of the configuration
// ("sandbox/ads?slot=<id>" answers {"image": picture, "link": landing page}); any other slot
// has no ad. The splash slot's picture is a full screen, the others are banners.
class SandboxAds
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxAds(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    // The slot ids of the configuration, each with the name of its picture.
    QHash<QString, QString> slotPictures() const;

private:
    SandboxReply creative(const SandboxRequest& request);

    SandboxServer* m_server;
};

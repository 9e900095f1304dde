#include "app/WebEnginePart.h"

#include "app/AppDelegate.h"
#include "core/LogCategories.h"
#include "platform/UserDefaults.h"
#include "platform/WebCache.h"
#include "ui/WebEngineStart.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {
// The web engine's own user agent as the last loaded part reported it.
const QString kEngineAgentKey = QStringLiteral("web_engine_user_agent");

struct Part
{
    WebProfileHooks hooks;
    bool loaded = false;
};

Part& part()
{
    static Part p;
    return p;
}

bool load()
{
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/yarrowlet-webengine"));
    auto entry = reinterpret_cast<WebEnginePartEntry>(library.resolve("yarrowlet_webengine_profile"));
    if (!entry || !entry(&part().hooks)) {
        qCWarning(lcApp) << "web engine: its part could not be loaded:" << library.errorString();
        return false;
    }
    part().loaded = true;
    return true;
}

// The web pages' cache is the web engine's: clearing it starts the engine (its part and default
// profile, with the start-up's web set-up) when no page has yet, then clears the profile's cache.
class EngineWebCache : public WebCache
{
public:
    void removeAllCachedResponses() override
    {
        WebEngineStart::ensureStarted();
        if (part().loaded)
            part().hooks.clearHttpCache();
    }
};
} // namespace

namespace WebEnginePart {

void install()
{
    WebCache::setShared(std::make_shared<EngineWebCache>());
    AppDelegate::setWebHooks(
        {[] {
             if (part().loaded)
                 return part().hooks.systemUserAgent();
             return UserDefaults::standard().stringForKey(kEngineAgentKey);
         },
         [] {
             // At start: a cache that starts empty is left alone (see WebEnginePart.h).
             if (part().loaded && !part().hooks.cacheStartsEmpty())
                 part().hooks.clearHttpCache();
         },
         [](const QString& agent) {
             if (part().loaded)
                 part().hooks.setHttpUserAgent(agent);
         }});
    WebEngineStart::setStarter([] {
        if (!load())
            return;
        UserDefaults::standard().setObject(part().hooks.systemUserAgent(), kEngineAgentKey);
        // The start-up's web set-up (cleared cache, the app's user agent), now on the profile.
        AppDelegate::shared()->wb_config();
    });
}

} // namespace WebEnginePart

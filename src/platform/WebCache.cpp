#include "platform/WebCache.h"

#include <QQuickWebEngineProfile>

namespace {
std::shared_ptr<WebCache>& current()
{
    static std::shared_ptr<WebCache> cache = std::make_shared<WebCache>();
    return cache;
}
} // namespace

void WebCache::removeAllCachedResponses()
{
    // The in-app web pages use the default profile.
    if (QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile())
        profile->clearHttpCache();
}

WebCache* WebCache::shared()
{
    return current().get();
}

void WebCache::setShared(std::shared_ptr<WebCache> cache)
{
    current() = cache ? std::move(cache) : std::make_shared<WebCache>();
}

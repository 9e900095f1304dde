#include "platform/WebCache.h"

#include "core/LogCategories.h"

#include <QDebug>

namespace {
std::shared_ptr<WebCache>& current()
{
    static std::shared_ptr<WebCache> cache = std::make_shared<WebCache>();
    return cache;
}
} // namespace

void WebCache::removeAllCachedResponses()
{
    // The web engine's cache is cleared by the one the app installs (its web engine part); a
    // build without a web engine has none to clear.
    qCInfo(lcPages) << "web cache: no web engine to clear";
}

WebCache* WebCache::shared()
{
    return current().get();
}

void WebCache::setShared(std::shared_ptr<WebCache> cache)
{
    current() = cache ? std::move(cache) : std::make_shared<WebCache>();
}

#pragma once

#include <QString>

#include <functional>

// The web engine lives in a part of its own (libyarrowlet-webengine.so beside the program),
// loaded when the first web page is made: the start-up neither maps the web engine's library nor
// starts its profile. The part hands the default profile's three operations the app uses.
struct WebProfileHooks
{
    std::function<QString()> systemUserAgent;
    std::function<void()> clearHttpCache;
    std::function<void(const QString&)> setHttpUserAgent;
    // True when the profile's cache holds nothing from an earlier run of the app.
    std::function<bool()> cacheStartsEmpty;
};

// The part's one entry, "yarrowlet_webengine_profile": fills the hooks; false when no profile.
using WebEnginePartEntry = bool (*)(WebProfileHooks* hooks);

namespace WebEnginePart {
// Installs the app delegate's web hooks, the first web page's starter and the web cache that
// clears the engine's profile. Until the part is loaded the user agent is built from the engine's
// own agent as the last start saw it, and the cache rule waits; once loaded, the start-up's web
// set-up runs on the real profile before the first page loads. The start-up's cache clearing
// only touches a cache that can hold an earlier run's pages: the engine clears its cache in the
// background, with no word when it is done, and a page loading meanwhile is cut off (it stays
// white); the default profile is off the record, its cache empty when the engine starts.
void install();
} // namespace WebEnginePart

#pragma once

#include <memory>

// The web pages' shared cache of responses. Clearing it touches no other cache (the list images'
// disk cache, documents and settings stay).
class WebCache
{
public:
    virtual ~WebCache() = default;
    // Removes every cached response.
    virtual void removeAllCachedResponses();

    static WebCache* shared();
    // Tests install a recording cache; nullptr returns to the desktop one.
    static void setShared(std::shared_ptr<WebCache> cache);
};

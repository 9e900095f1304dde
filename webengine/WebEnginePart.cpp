// The web engine's part, loaded by the app when its first web page is made (see
// src/app/WebEnginePart.h). It is the only code that links the web engine's C++ library.
#include "app/WebEnginePart.h"

#include <QtWebEngineQuick/QQuickWebEngineProfile>

extern "C" Q_DECL_EXPORT bool yarrowlet_webengine_profile(WebProfileHooks* hooks)
{
    QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
    if (!profile || !hooks)
        return false;
    hooks->systemUserAgent = [profile] { return profile->httpUserAgent(); };
    hooks->clearHttpCache = [profile] { profile->clearHttpCache(); };
    // An off-the-record profile, or one without a disk cache, keeps nothing from an earlier run.
    hooks->cacheStartsEmpty = [profile] {
        return profile->isOffTheRecord() || profile->httpCacheType() != QQuickWebEngineProfile::DiskHttpCache;
    };
    hooks->setHttpUserAgent = [profile](const QString& agent) { profile->setHttpUserAgent(agent); };
    return true;
}

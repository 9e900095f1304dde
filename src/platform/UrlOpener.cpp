/*
 * A replaceable process-wide URL opener. Its default refuses every scheme except http, https, tel
 * and mailto before passing the URL to QDesktopServices.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>

namespace {
std::shared_ptr<UrlOpener>& current()
{
    static std::shared_ptr<UrlOpener> opener = std::make_shared<UrlOpener>();
    return opener;
}
} // namespace

bool UrlOpener::isAllowedScheme(const QUrl& url)
{
    // An invalid URL is refused before its scheme is looked at.
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
           || scheme == QLatin1String("tel") || scheme == QLatin1String("mailto");
}

bool UrlOpener::canOpenUrl(const QUrl& url) const
{
    return isAllowedScheme(url);
}

bool UrlOpener::openUrl(const QUrl& url)
{
    if (!canOpenUrl(url))
        return false;
    return QDesktopServices::openUrl(url);
}

UrlOpener* UrlOpener::shared()
{
    return current().get();
}

void UrlOpener::setShared(std::shared_ptr<UrlOpener> opener)
{
    // nullptr installs a fresh default opener, so shared() never returns null.
    current() = opener ? std::move(opener) : std::make_shared<UrlOpener>();
}

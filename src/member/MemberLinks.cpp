/*
 * Guards links supplied by the service. The token is appended as a fragment only for the service's
 * own hosts, and only http or https addresses with a host are handed to the system browser.
 */
#include "member/MemberLinks.h"

#include "core/Interface.h"
#include "platform/UrlOpener.h"

#include "core/LogCategories.h"
#include <QUrl>

namespace MemberLinks {

QString withToken(const QString& url, const QString& token)
{
    if (!Interface::isServiceUrl(QUrl(url, QUrl::StrictMode))) {
        qCInfo(lcMember) << "member tab: no token for a page outside the service";
        return url;
    }
    return QStringLiteral("%1#%2").arg(url, token);
}

bool openInBrowser(const QString& url)
{
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    // The scheme is compared in lower case, so "HTTPS" passes; an invalid url or one without a
    // host is refused first.
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCInfo(lcMember) << "member tab: only web addresses open in the browser";
        return false;
    }
    return UrlOpener::shared()->openUrl(target);
}

} // namespace MemberLinks

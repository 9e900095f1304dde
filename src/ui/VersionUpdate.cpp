/*
 * Compares a Version record with the app's version code; when it is newer, shows an update alert
 * whose handler may open the record's address in the system browser.
 */
#include "ui/VersionUpdate.h"

#include "core/ConfigManger.h"
#include "platform/UrlOpener.h"
#include "ui/ShowAlert.h"

#include <QUrl>

bool offerVersionUpdate(const Version& version)
{
    if (version.versionInt <= ConfigManger::manger()->AKU().toInt())
        return false;
    AlertRequest alert;
    alert.title = QStringLiteral("检查更新");
    alert.message = version.introduce;
    if (!version.isForce)
        alert.buttons.append(QStringLiteral("稍后更新"));
    alert.buttons.append(QStringLiteral("现在更新"));
    const bool force = version.isForce;
    const QString url = version.url;
    alert.handler = [force, url](int index) {
        // Index 0 is "稍后更新" only for an optional update; for a forced one, index 0 is "现在更新".
        if (!force && index == 0)
            return;
        // Only a web address is handed to the system browser; nothing is downloaded or run here.
        const QUrl target(url, QUrl::StrictMode);
        const QString scheme = target.scheme().toLower();
        if (target.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            UrlOpener::shared()->openUrl(target);
    };
    ShowAlert(alert);
    return true;
}

// The outside events the app delegate receives after launch: the one location fix, foreground
// and background, remote pushes and opened URLs.
#include "app/AppDelegate.h"

#include "app/MainViewController.h"
#include "app/ViewController.h"
#include "share/ShareManger.h"
#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "platform/AppLifecycle.h"
#include "platform/Clock.h"
#include "platform/IconBadge.h"
#include "platform/LocationService.h"
#include "platform/UserDefaults.h"
#include "ui/ShowAlert.h"

// Every connection is unique, so calling this again does not deliver an event twice. qOverload
// picks between the two didReceiveRemoteNotification overloads, which a plain member pointer could
// not tell apart.
void AppDelegate::connectEvents()
{
    AppLifecycle* lifecycle = AppLifecycle::shared();
    connect(lifecycle, &AppLifecycle::didEnterBackground, this, &AppDelegate::applicationDidEnterBackground,
            Qt::UniqueConnection);
    connect(lifecycle, &AppLifecycle::willEnterForeground, this,
            &AppDelegate::applicationWillEnterForeground, Qt::UniqueConnection);
    PushMessages* push = PushMessages::shared();
    connect(push, &PushMessages::deviceTokenReceived, this,
            &AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken, Qt::UniqueConnection);
    connect(push, &PushMessages::remoteNotificationReceived, this,
            qOverload<const QJsonObject&>(&AppDelegate::didReceiveRemoteNotification), Qt::UniqueConnection);
    connect(push, &PushMessages::remoteNotificationReceivedForFetch, this,
            qOverload<const QJsonObject&, const PushMessages::FetchCompletion&>(
                &AppDelegate::didReceiveRemoteNotification),
            Qt::UniqueConnection);
}

// Each call replaces the previous service; the unique_ptr destroys the old one, and with it the
// connections whose sender it was. Only the first update or failure counts.
void AppDelegate::startLocation()
{
    // Cleared before the new service starts, so that its first answer is not ignored because of an
    // earlier run.
    m_locationDone = false;
    m_location = LocationService::create();
    LocationService* manager = m_location.get();
    connect(manager, &LocationService::didUpdateLocation, this, [this](const QGeoCoordinate& coordinate) {
        // Signals arriving after the first one, before stopUpdating() takes effect, are dropped
        // here.
        if (m_locationDone)
            return;
        m_locationDone = true;
        ConfigManger::manger()->setLocation(coordinate);
        m_location->stopUpdating();
    });
    // A failure ends the attempt without a location; a success reported after it is ignored as
    // well.
    connect(manager, &LocationService::didFail, this, [this](const QString&) {
        if (m_locationDone)
            return;
        m_locationDone = true;
        m_location->stopUpdating();
    });
    manager->startUpdating(10);
}

void AppDelegate::applicationDidEnterBackground()
{
    IconBadge::setNumber(0);
}

void AppDelegate::applicationWillEnterForeground()
{
    // A forced update is offered again on every return to the foreground; an optional one is not.
    const AppConfig& config = ConfigManger::manger()->config();
    if (config.version && config.version->isForce)
        update(config);

    // Before any start answer there is no time to measure from: ask again.
    const QVariant last = UserDefaults::standard().objectForKey(QStringLiteral("start_time"));
    // A missing "start_time" converts to an invalid QDateTime, which makes the start due.
    const QDateTime lastStart = last.toDateTime();
    // Due after 1800 s. For example, 29 minutes after the last start gives 1,740,000 ms, below
    // 1,800,000, so no start is sent; at 30 minutes it is. sendStart(false) is not a launch start,
    // so its answer is accepted but no reload, channel list or update prompt follows.
    const bool due = !lastStart.isValid()
                     || lastStart.msecsTo(Clock::shared()->now()) >= qint64(startAgainAfterSeconds * 1000);
    if (due)
        sendStart(false);
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& token)
{
    PushMessages::shared()->handDeviceToken(token);
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject& userInfo)
{
    PushMessages::shared()->handRemoteNotification(userInfo);
}

void AppDelegate::didReceiveRemoteNotification(const QJsonObject& userInfo,
                                               const PushMessages::FetchCompletion& completion)
{
    // The text under "aps" → "alert", read only when it is a text; shown as plain text.
    const QJsonValue aps = userInfo.value(QStringLiteral("aps"));
    // When "aps" is not an object, or "alert" is not a string, the alert still shows, with an
    // empty message.
    const QJsonValue alertText = aps.isObject() ? aps.toObject().value(QStringLiteral("alert")) : QJsonValue();
    AlertRequest alert;
    alert.title = QStringLiteral("通知");
    alert.message = alertText.isString() ? alertText.toString() : QString();
    alert.buttons = {QStringLiteral("知道了")};
    // A flood of notifications is bounded as the push cards are: the newest on show, a few
    // waiting behind it, the oldest dropped.
    alert.floodKind = QStringLiteral("remote notification");
    // This allows one alert on show plus as many waiting as the push cards allow.
    alert.floodLimit = 1 + MainViewController::maxWaitingCards;
    ShowAlert(alert);

    PushMessages::shared()->handRemoteNotification(userInfo);
    // The last tab, once the tab shell is there (before it, there is no tab to select).
    if (UserManger::manger()->isAutoLogin() && m_root && m_root->tabCount() > 0)
        Utilities::postNotification(QStringLiteral("js_bridge"), m_root->tabCount() - 1);
    // The completion may be empty; it is called only when set, and always with NewData.
    if (completion)
        completion(PushMessages::NewData);
}

int AppDelegate::deepLinkTabIndex(const QString& text)
{
    if (!text.startsWith(QLatin1String("sparrowly")))
        return -1;
    if (text.contains(QLatin1String("home")))
        return 0;
    if (text.contains(QLatin1String("invite")))
        return 1;
    if (text.contains(QLatin1String("guide")))
        return 2;
    return 3;
}

bool AppDelegate::openURL(const QString& link)
{
    // The tab is selected before the share manager sees the URL. A deep link is handed on to it as
    // well, and its answer is what this returns.
    const int index = deepLinkTabIndex(link);
    if (index >= 0)
        Utilities::postNotification(QStringLiteral("js_bridge"), index);
    return handleOpenURL(QUrl(link));
}

bool AppDelegate::handleOpenURL(const QUrl& url)
{
    return ShareManger::manger()->handleOpenURL(url);
}

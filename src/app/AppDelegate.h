#pragma once

#include "app/MainViewController.h"
#include "app/ViewController.h"
#include "platform/PushMessages.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>

class AppConfig;
class LocationService;
class RequestParameters;

// The application delegate: starts the app (cached configuration, the start request and its
// reload loop, the channel list, the update prompt, one location fix), installs the tab shell,
// and receives every outside event: foreground and background, remote pushes, the app's own
// deep links ("sparrowly") and the share platforms' callback URLs.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    static AppDelegate* shared();
    // Drops the delegate and its screens; the next shared() starts a fresh one.
    static void resetForTests();

    // How the app reads the web engine's own user agent and hands the final one to the web
    // views. The process entry installs the web engine's; without it a plain desktop agent is used.
    struct WebHooks
    {
        std::function<QString()> systemUserAgent;
        std::function<void()> clearUrlCache;
        std::function<void(const QString&)> applyUserAgent;
    };
    static void setWebHooks(WebHooks hooks);

    // The boot screen becomes the window's root, then the launch sequence runs; returns true. When
    // the shell shows from the cache, the start request and the location fix follow its first frame.
    bool didFinishLaunchingWithOptions(const QVariantMap& launchOptions = {});

    void config(const QVariantMap& launchOptions);
    void ui_config();
    void wb_config();
    void af_config();
    void share_config();
    void mob_config();
    void apns_config(const QVariantMap& launchOptions);

    void preStart();
    void start();
    void home_segment_config();
    void update(const AppConfig& config);
    void login();
    // The roots of the tabs whose screens are part of the app (a test's own factory stays).
    static void installTabRoots();
    void startLocation();

    // Application events.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray& token);
    void didReceiveRemoteNotification(const QJsonObject& userInfo);
    void didReceiveRemoteNotification(const QJsonObject& userInfo,
                                      const PushMessages::FetchCompletion& completion);
    // Every URL the app is asked to open, as its text was written: the app's own deep links
    // select a tab; then the share manager gets every URL, these included. Returns the share
    // manager's answer.
    bool openURL(const QString& link);
    bool handleOpenURL(const QUrl& url);

    // The deep link's tab when the text begins with "sparrowly" as written (the text, not a
    // parsed URL, whose scheme would be lower-cased): 0 when it contains "home", else 1 for
    // "invite", else 2 for "guide", else 3; -1 for any other text.
    static int deepLinkTabIndex(const QString& link);
    // Whether this is the first start of this short version (the flag is set on first sight).
    static bool checkFirstStartOfThisVersion();

    ViewController* bootViewController() const { return m_boot; }
    MainViewController* rootViewController() const { return m_root; }
    LocationService* locationManger() const { return m_location.get(); }

    static constexpr double startAgainAfterSeconds = 1800;

private:
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;
    // Sends "api/app/start"; a launch start follows reloads and goes on to the channel list.
    void sendStart(bool launch);
    // Posts the start request; one sent to a cached API URL that gets no answer is sent once
    // more, to the base address.
    void postStart(const RequestParameters& parameters, bool launch, bool toCachedApiUrl);
    void handleStartAnswer(const QJsonValue& answer, bool failed, bool launch);
    void connectEvents();

    QPointer<ViewController> m_boot;
    QPointer<MainViewController> m_root;
    std::unique_ptr<LocationService> m_location;
    bool m_locationDone = false;
};

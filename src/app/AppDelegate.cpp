#include "app/AppDelegate.h"

#include "ui/AppScreen.h"
#include "app/AppScreens.h"
#include "app/AppWelcomeView.h"
#include "app/MainViewController.h"
#include "app/ViewController.h"
#include "content/HomeViewController.h"
#include "share/ShareManger.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "ui/StartRequest.h"
#include "core/UserManger.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "platform/AppLifecycle.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/LocationService.h"
#include "platform/NetworkKind.h"
#include "platform/PushService.h"
#include "platform/UrlOpener.h"
#include "platform/UserDefaults.h"
#include "ui/AfterFirstFrame.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"
#include "ui/VersionUpdate.h"
#include "ui/WindowPresenter.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <optional>

namespace {

AppDelegate*& instance()
{
    static AppDelegate* delegate = nullptr;
    return delegate;
}

AppDelegate::WebHooks& webHooks()
{
    static AppDelegate::WebHooks hooks;
    return hooks;
}

} // namespace

AppDelegate::AppDelegate(QObject* parent) : QObject(parent) {}

AppDelegate::~AppDelegate()
{
    // The window lets go of the screens before they go with the delegate.
    QObject* root = WindowPresenter::shared()->rootViewController();
    if (root && (root == m_root || root == m_boot))
        WindowPresenter::shared()->setRootViewController(nullptr);
}

AppDelegate* AppDelegate::shared()
{
    if (!instance())
        instance() = new AppDelegate(QCoreApplication::instance());
    return instance();
}

void AppDelegate::resetForTests()
{
    delete instance();
    instance() = nullptr;
    MainViewController::resetForTests();
}

void AppDelegate::setWebHooks(WebHooks hooks)
{
    webHooks() = std::move(hooks);
}

bool AppDelegate::checkFirstStartOfThisVersion()
{
    UserDefaults& defaults = UserDefaults::standard();
    const QString key = QStringLiteral("first_start_of_version_") + BundleInfo::current().shortVersion;
    if (defaults.boolForKey(key))
        return false;
    defaults.setObject(true, key);
    defaults.synchronize();
    return true;
}

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap& launchOptions)
{
    m_boot = new ViewController(this); // ours: the window must not delete it when the shell replaces it
    m_boot->loadViewIfNeeded();
    connectEvents();

    if (checkFirstStartOfThisVersion())
        Interface::deleteFileWithFileName(QStringLiteral("config_file"));
    // A configuration cached from another service address (an earlier "--api-base") would send
    // every request, and the member's token, there.
    ConfigManger::manger()->dropCacheOfOtherService();
    config(launchOptions);
    preStart();
    // The boot screen shows until the shell can: with the tabs and channels cached the shell is
    // already installed here, before any frame, and the window goes straight to it (making the
    // boot screen's view only to drop it would cost its fonts and drawing).
    if (!m_root)
        WindowPresenter::shared()->setRootViewController(m_boot);
    if (m_root) {
        // The shell shows from the cached configuration and channels: its first frame does not
        // wait for the start request (the network monitor it starts, its answer written to
        // "config_file", the channels after it) nor for the location plug-ins.
        AfterFirstFrame::run(this, [this] {
            start();
            startLocation();
        });
        return true;
    }
    start();
    startLocation();
    return true;
}

void AppDelegate::config(const QVariantMap& launchOptions)
{
    ui_config();
    wb_config();
    af_config();
    share_config();
    mob_config();
    apns_config(launchOptions);
}

void AppDelegate::ui_config()
{
    // The theme red bars with white items, the swipe back on every stack, the HUD's one second
    // and the keyboard without toolbar are the UI framework's fixed settings on the desktop.
}

void AppDelegate::wb_config()
{
    const WebHooks& hooks = webHooks();
    if (hooks.clearUrlCache)
        hooks.clearUrlCache();
    QString agent = hooks.systemUserAgent ? hooks.systemUserAgent() : QString();
    if (agent.isEmpty())
        agent = QStringLiteral("Mozilla/5.0 (%1) AppleWebKit/537.36 (KHTML, like Gecko)")
                    .arg(QSysInfo::prettyProductName());
    agent += QStringLiteral("yarolia_ios");
    UserDefaults::standard().registerDefaults({{QStringLiteral("UserAgent"), agent}});
    if (hooks.applyUserAgent)
        hooks.applyUserAgent(agent);
}

void AppDelegate::af_config()
{
    // The status-bar network activity indicator has no desktop counterpart.
}

void AppDelegate::share_config()
{
    ShareManger::manger()->registerShareManger();
}

void AppDelegate::mob_config()
{
    ConfigManger* config = ConfigManger::manger();
    // The analytics key is issued by the analytics service for each installation of the app
    // and is not part of the code: it comes from the environment.
    const QString appKey = qEnvironmentVariable("YARROWLET_ANALYTICS_KEY");
    Analytics::startWithAppkey(appKey, 1, config->channel());
    Analytics::setAppVersion(config->shortVersion());
}

void AppDelegate::apns_config(const QVariantMap& launchOptions)
{
    Q_UNUSED(launchOptions);
    PushService* push = PushService::shared();
    push->registerForRemoteNotifications({true, true, true});
    UserManger* users = UserManger::manger();
    if (users->isAutoLogin()) {
        push->setAlias(users->user().memberId,
                       [](int rescode, const QSet<QString>& tags, const QString& alias) {
                           UserManger::manger()->tagsAliasCallback(rescode, tags, alias);
                       });
    }
}

void AppDelegate::preStart()
{
    const std::optional<QJsonObject> chosen = Interface::readFileFromPath(QStringLiteral("menu.txt"));
    if (!chosen || ConfigManger::manger()->config().tab.isEmpty())
        return;
    MenuList menus;
    menus.initWithAttribute(ConfigManger::channelArray(chosen));
    ConfigManger::manger()->setMenu(menus);
    login();
}

void AppDelegate::start()
{
    sendStart(true);
}

void AppDelegate::sendStart(bool launch)
{
    NetworkKind::startMonitoring();
    postStart(StartRequest::parameters(), launch, ConfigManger::manger()->usesCachedApiUrl());
}

void AppDelegate::postStart(const RequestParameters& parameters, bool launch, bool toCachedApiUrl)
{
    Interface::request(QStringLiteral("api/app/start"), Interface::Method::POST, parameters, this,
                       [this, parameters, launch, toCachedApiUrl](const QJsonValue& answer,
                                                                  const Error& error) {
                           // A cached API URL that gives no answer (a service that moved or is
                           // gone): the same request once more, to the base address.
                           if (error && toCachedApiUrl && ConfigManger::manger()->forgetCachedApiUrl()) {
                               postStart(parameters, launch, false);
                               return;
                           }
                           handleStartAnswer(answer, bool(error), launch);
                       });
}

void AppDelegate::handleStartAnswer(const QJsonValue& answer, bool failed, bool launch)
{
    const std::optional<AppConfig> accepted = StartRequest::accept(answer, failed);
    if (!accepted)
        return;
    const AppConfig& config = *accepted;
    if (!launch)
        return;
    if (config.startsReload) {
        sendStart(true);
        return;
    }
    home_segment_config();
    if (config.version)
        update(config);
}

void AppDelegate::home_segment_config()
{
    ConfigManger* config = ConfigManger::manger();
    const RequestParameters parameters{{QStringLiteral("dtu"), config->channel()},
                                       {QStringLiteral("version"), config->AKU()}};
    Interface::request(
        QStringLiteral("api/app/getContentType"), Interface::Method::POST, parameters, this,
        [this](const QJsonValue& answer, const Error& error) {
            const std::optional<QJsonObject> envelope = StartRequest::acceptedEnvelope(answer, error);
            if (!envelope)
                return;
            Interface::writeFile(*envelope, QStringLiteral("all_menu.txt"));
            ConfigManger* config = ConfigManger::manger();
            if (config->menu())
                return;
            MenuList channels;
            channels.initWithAttribute(ConfigManger::channelArray(*envelope));
            config->setMenu(channels);
            login();
        });
}

void AppDelegate::update(const AppConfig& config)
{
    if (config.version)
        offerVersionUpdate(*config.version);
}

void AppDelegate::installTabRoots()
{
    if (!MainViewController::hasRootFactory(MainViewController::HomeEntry)) {
        MainViewController::setRootFactory(MainViewController::HomeEntry,
                                           [] { return new HomeViewController(AppScreen::size()); });
    }
    HomeViewController::setWelcomeGuide([] { AppWelcomeView::showOverWindow(); });
}

void AppDelegate::login()
{
    if (m_root)
        return;
    installTabRoots();
    m_root = new MainViewController(this);
    m_root->loadViewIfNeeded();
    WindowPresenter::shared()->setRootViewController(m_root);
}

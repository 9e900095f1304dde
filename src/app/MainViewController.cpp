/*
 * Builds the tab shell from the configuration's tab list and the per-entry root factories, keeps
 * the selected tab and the marker under it, and reacts to taps, notifications and the splash ad.
 * viewDidLoad wires the observers and push messages, then lays out the tabs and starts the splash
 * ad. Selection and marker move apart: setSelectedIndex runs the stacks' appear and disappear
 * calls, while moveMarker alone sets markerLeft, which tabTapped reads before moving it to spot a
 * repeat tap.
 */
#include "app/MainViewController.h"

#include "ui/ScreenRegistry.h"
#include "ui/AppScreen.h"
#include "ui/TabRoot.h"
#include "core/ConfigManger.h"
#include "core/NotificationCenter.h"
#include "platform/PushService.h"
#include "core/UserManger.h"
#include "platform/Ads.h"
#include "platform/UserDefaults.h"
#include "ui/BaseNavigationController.h"
#include "ui/QmlTypes.h"
#include "ui/WindowPresenter.h"

#include <QMetaType>

#include <array>
#include <cmath>

namespace {
// One factory slot per Entry, shared by every shell in the process; resetForTests empties all of
// them.
std::array<MainViewController::RootFactory, MainViewController::EntryCount>& factories()
{
    static std::array<MainViewController::RootFactory, MainViewController::EntryCount> f;
    return f;
}

// Icon names by Entry, so a shown tab keeps its entry's icon whatever its place in the bar.
const char* const kTabImages[MainViewController::EntryCount] = {"tab_money", "tab_image", "tab_task",
                                                                "tab_profile"};

// The notification's value as a tab index, when it is a number.
bool indexFromObject(const QVariant& object, int* index)
{
    // Only numeric variants count: a string such as "2" is refused, as is any value outside int's
    // range.
    switch (object.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double: {
        bool ok = false;
        const qlonglong value = object.toLongLong(&ok);
        if (!ok || value < INT_MIN || value > INT_MAX)
            return false;
        *index = int(value);
        return true;
    }
    default:
        return false;
    }
}
} // namespace

void MainViewController::setRootFactory(Entry entry, RootFactory factory)
{
    if (entry >= 0 && entry < EntryCount)
        factories()[entry] = std::move(factory);
}

bool MainViewController::hasRootFactory(Entry entry)
{
    return entry >= 0 && entry < EntryCount && factories()[entry] != nullptr;
}

void MainViewController::resetForTests()
{
    for (auto& f : factories())
        f = nullptr;
}

MainViewController::MainViewController(QObject* parent) : BaseViewController(parent)
{
    m_splashFadeTimer.setSingleShot(true);
    m_splashFadeTimer.setInterval(int(splashFadeSeconds * 1000));
}

MainViewController::~MainViewController()
{
    qDeleteAll(m_allNavigations);
}

void MainViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->addObserver(QStringLiteral("login_failed"), this, [this](const QVariant&) { logout(); });
    center->addObserver(QStringLiteral("login_to_register"), this, [this](const QVariant&) { regist(); });
    center->addObserver(QStringLiteral("js_bridge"), this,
                        [this](const QVariant& object) { jumpToIndex(object); });
    connect(PushService::shared(), &PushService::customMessageReceived, this,
            &MainViewController::didReceiveMessage);
    layoutItems();
    showAd();
}

void MainViewController::layoutItems()
{
    const QList<TabMenu> entries = ConfigManger::manger()->config().tab;
    auto entryName = [&](int i) { return i < entries.size() ? entries.at(i).name : QString(); };

    std::array<BaseViewController*, EntryCount> roots{};
    for (int i = 0; i < EntryCount; ++i) {
        // Every entry's root is made, and given its own navigation stack, even when its tab is
        // hidden.
        roots[i] = factories()[i] ? factories()[i]() : nullptr;
        // The launch gives every tab its screen (installTabRoots()); a shell without one is a
        // fault of the build, not a state to show.
        if (!roots[i])
            qFatal("MainViewController: no root screen for tab entry %d", i);
        if (i != ProfileEntry && roots[i]->titleImage().isEmpty())
            roots[i]->setTitleImage(QStringLiteral("nav_logo"));
    }
    roots[ImageEntry]->setTitle(entryName(ImageEntry));
    m_home = roots[HomeEntry];
    m_imageList = roots[ImageEntry];
    m_task = roots[TaskEntry];
    m_profile = roots[ProfileEntry];

    for (BaseViewController* root : roots)
        m_allNavigations.append(new BaseNavigationController(root));

    m_tabs.clear();
    m_titles.clear();
    m_images.clear();
    // Only entries with show == 1 reach the bar, in entry order; entries past the list's end are
    // never shown. Example: flags 1, 0, 1, 1 give three tabs (home, task, member) and a null
    // m_imageList.
    for (int i = 0; i < entries.size() && i < EntryCount; ++i) {
        if (entries.at(i).show == 1) {
            m_tabs.append(m_allNavigations.at(i));
            m_titles.append(entryName(i));
            m_images.append(QString::fromLatin1(kTabImages[i]));
        } else if (i == ImageEntry) {
            // The image tab is not shown: its screen is dropped.
            m_imageList = nullptr;
        }
    }
    emit tabsChanged();
    // Resetting to -1 lets setSelectedIndex(0) pass its already-selected check, so tab 0 gets its
    // appear calls; with no tabs the selection stays -1 and the marker at 0.
    m_selected = -1;
    setSelectedIndex(0);
    moveMarker();
}

QList<BaseNavigationController*> MainViewController::tabNavigations() const
{
    return m_tabs;
}

QQmlListProperty<BaseNavigationController> MainViewController::tabNavigationList()
{
    return qmlListOf<BaseNavigationController, MainViewController,
                     &MainViewController::tabNavigations>(this);
}

double MainViewController::viewWidth() const
{
    return AppScreen::width();
}

// Example: a 375-wide view with three tabs gives 125 per tab.
double MainViewController::markerWidth() const
{
    // An empty bar has no tab to mark: a zero-width marker instead of a division by zero.
    return m_tabs.isEmpty() ? 0.0 : viewWidth() / m_tabs.size();
}

void MainViewController::moveMarker()
{
    m_markerLeft = m_selected < 0 ? 0.0 : markerWidth() * m_selected;
    emit selectionChanged();
}

void MainViewController::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_tabs.size() || index == m_selected)
        return;
    BaseNavigationController* before = m_selected >= 0 ? m_tabs.at(m_selected) : nullptr;
    BaseNavigationController* after = m_tabs.at(index);
    // The old stack hears it will disappear before the new one will appear; both did-calls follow
    // the change of m_selected. The marker is left to the caller.
    if (before)
        before->stackWillDisappear(false);
    after->stackWillAppear(false);
    m_selected = index;
    if (before)
        before->stackDidDisappear(false);
    after->stackDidAppear(false);
    emit selectionChanged();
}

void MainViewController::callReload(BaseViewController* screen)
{
    if (auto* root = dynamic_cast<TabRoot*>(screen))
        root->reload(QVariant());
}

void MainViewController::tabTapped(int index)
{
    const int n = int(m_tabs.size());
    if (index < 0 || index >= n)
        return;
    setSelectedIndex(index);
    const int s = m_selected;

    // Logged out: tapping the last tab, or any tab when the bar does not hold exactly two, shows
    // the login screen, which also selects tab 0; with two tabs, tapping the first only selects
    // it.
    if (!UserManger::manger()->isAutoLogin()) {
        if (s == n - 1 || n != 2)
            logout();
        moveMarker();
        return;
    }

    const double w = viewWidth();
    // m_markerLeft still holds the previous tab's position, since setSelectedIndex does not move
    // the marker. Example: 375 wide, four tabs, tab 3 tapped twice: trunc(281.25) = 281 equals
    // long(375 * 3 / 4) = 281.
    const long p = long(std::trunc(m_markerLeft));
    moveMarker();
    // A tap on the tab that was already selected (the marker still stood on it) reloads it.
    if (p == 0 && s == 0) {
        callReload(m_home);
    } else if (p == long(w) / n && s == 1) {
        callReload(m_imageList ? m_imageList.data() : m_task.data());
    } else if (p == long(w * (n - 1) / n) && s == n - 1) {
        if (auto* root = dynamic_cast<TabRoot*>(m_profile.data()))
            root->tapTabBarAgain();
    } else if (p == long(2 * w / n) && s == 2 && n == 4) {
        callReload(m_task);
    }
}

void MainViewController::jumpToIndex(const QVariant& object)
{
    int index = -1;
    // The selection changes only for a numeric in-range index, but the marker is set to the
    // current tab in every case.
    if (indexFromObject(object, &index))
        setSelectedIndex(index);
    moveMarker();
}

void MainViewController::logout()
{
    presentLogin(false);
}

void MainViewController::regist()
{
    presentLogin(true);
}

void MainViewController::presentLogin(bool gotoRegister)
{
    // Auto-login goes off first, so later taps follow tabTapped's logged-out rules.
    UserManger::manger()->setAutoLogin(false);
    setSelectedIndex(0);
    moveMarker();
    BaseViewController* login = ScreenRegistry::openScreen(ScreenName::Login, {.value = gotoRegister});
    // A login screen (or another presented stack) already up stays; the new one is dropped.
    if (login)
        WindowPresenter::shared()->present(login, true);
}

void MainViewController::showAd()
{
    const AppConfig& config = ConfigManger::manger()->config();
    // The welcome guide's seen key, so the splash ad waits until the guide has been left once.
    const bool guideSeen = UserDefaults::standard().contains(ConfigManger::manger()->AKU());
    if (!guideSeen || !config.ad.isOpen || config.ad.adPositionId.isEmpty())
        return;

    m_splashImage = AppScreen::bootImageName();
    m_splashVisible = true;
    m_splashFading = false;
    m_splashAd = Ads::createSplash();
    SplashAd* ad = m_splashAd.get();
    // Failure and the count-down's end drop the ad object; a close reported by the ad keeps it
    // while the overlay fades.
    connect(ad, &SplashAd::failed, this, [this] { fadeOutSplash(true); });
    connect(ad, &SplashAd::countdownFinished, this, [this] { fadeOutSplash(true); });
    connect(ad, &SplashAd::closed, this, [this] { fadeOutSplash(false); });
    connect(ad, &SplashAd::clicked, this, [this] { splashTapped(); });
    connect(ad, &SplashAd::viewChanged, this, [this, ad] {
        m_splashCreative = ad->creative();
        m_splashSecondsLeft = ad->secondsLeft();
        emit splashChanged();
    });
    connect(&m_splashFadeTimer, &QTimer::timeout, this, [this] {
        m_splashVisible = false;
        m_splashFading = false;
        emit splashChanged();
    });
    emit splashChanged();
    ad->loadAndShow(config.ad.adPositionId, splashCountdown);
}

void MainViewController::fadeOutSplash(bool clearAd)
{
    // The ad is dropped even when a fade is already running, so a later failure after a close
    // still frees it.
    if (clearAd && m_splashAd) {
        // The ad may still be reporting: let it finish its call before it goes.
        m_splashAd.release()->deleteLater();
    }
    // A second end report during the fade neither restarts the timer nor emits again.
    if (!m_splashVisible || m_splashFading)
        return;
    m_splashFading = true;
    emit splashChanged();
    m_splashFadeTimer.start();
}

void MainViewController::splashTapped()
{
    if (m_splashAd)
        m_splashAd->openContent();
}

void MainViewController::splashAdTapped()
{
    // Taps after the fade began are ignored, so the ad gets no tap or skip once it is leaving.
    if (m_splashAd && !m_splashFading)
        m_splashAd->tap();
}

void MainViewController::splashSkipTapped()
{
    if (m_splashAd && !m_splashFading)
        m_splashAd->skip();
}

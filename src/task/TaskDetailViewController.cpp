/*
 * Runs the task tab's web page. It loads the configured mission page with the member's token, or
 * an address given through initWithUrl. Loading waits for auto-login, or for a "reload_task_list"
 * notice, which sets m_justLogin so the next viewDidAppear starts a one-shot timer that loads. The
 * back item, the pull-down and a second tap on the tab all depend on whether the page can go back
 * and whether it shows the mission page.
 */
#include "task/TaskDetailViewController.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"

TaskDetailViewController::TaskDetailViewController(QObject* parent)
    : WebCommandController(WebCommandRules::taskPage(), QString(), parent)
{
    // Releasing a pull beyond pullDistance runs pulldown().
    connect(addPullToRefresh(pullDistance), &WheelPull::refreshRequested, this,
            &TaskDetailViewController::pulldown);
    m_loginLoad.setSingleShot(true);
    m_loginLoad.setInterval(loginLoadDelayMs);
    // A single-shot timer, so each login gives one delayed load.
    connect(&m_loginLoad, &QTimer::timeout, this, &TaskDetailViewController::loginLoadDue);
    // A page restored from the history may report no finished load: its back item follows the
    // page all the same.
    connect(this, &BaseWebController::pageChanged, this, &TaskDetailViewController::updateBackItem);
}

TaskDetailViewController* TaskDetailViewController::initWithUrl(const QString& url)
{
    auto* page = new TaskDetailViewController;
    page->setUrl(url);
    // Set after setUrl so viewDidLoad keeps this address instead of the mission page.
    page->m_ownUrl = true;
    return page;
}

QUrl TaskDetailViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/Yarrowlet/task/TaskDetailView.qml"));
}

QString TaskDetailViewController::missionPageUrl()
{
    ConfigManger* config = ConfigManger::manger();
    const QString mission = config->config().missionUrl;
    // For example, mission M, channel c and version k give "M?v=c&dtu=k"; on the service's hosts
    // "#" and the token are added.
    const QString page = QStringLiteral("%1?v=%2&dtu=%3").arg(mission, config->channel(), config->AKU());
    // The login token travels only to the service's own hosts.
    if (!Interface::isServiceUrl(QUrl(mission)))
        return page;
    return page + QLatin1Char('#') + UserManger::manger()->user().token;
}

void TaskDetailViewController::viewDidLoad()
{
    // The plain screen set-up only: this page loads when a member is logged in.
    BaseViewController::viewDidLoad();
    // On each notice the URL is rebuilt with the current token, but loading waits for
    // viewDidAppear.
    NotificationCenter::defaultCenter()->addObserver(QStringLiteral("reload_task_list"), this,
                                                     [this](const QVariant&) { autoReload(); });
    // A page made on an address of its own (a mission row) keeps it; the tab's page opens the
    // mission page.
    if (!m_ownUrl)
        setUrl(missionPageUrl());
    // Without auto-login nothing loads now; the page waits for a login notice.
    if (UserManger::manger()->isAutoLogin())
        load();
}

void TaskDetailViewController::autoReload()
{
    setUrl(missionPageUrl());
    m_justLogin = true;
}

void TaskDetailViewController::viewDidAppear(bool animated)
{
    WebCommandController::viewDidAppear(animated);
    // The flag is consumed here, so only the first appearance after a login schedules the load.
    if (m_justLogin) {
        m_loginLoad.start();
        m_justLogin = false;
    }
}

void TaskDetailViewController::loginLoadDue()
{
    load();
}

void TaskDetailViewController::viewWillDisappear(bool animated)
{
    // Leaving the tab steps the page back once first.
    if (canGoBack())
        goBack();
    WebCommandController::viewWillDisappear(animated);
}

bool TaskDetailViewController::showsMissionPage() const
{
    // Both sides are fully encoded and compared with contains, so a page whose address extends the
    // mission address still counts as the mission page.
    const QString mission = QUrl(missionPageUrl()).toString(QUrl::FullyEncoded);
    return pageUrl().toString(QUrl::FullyEncoded).contains(mission);
}

void TaskDetailViewController::webViewDidFinishLoad(const QString& documentTitle)
{
    // The title is only filled while it is null. A document without a title gives "" so the title
    // is never filled again.
    if (title().isNull())
        setTitle(documentTitle.isNull() ? QStringLiteral("") : documentTitle);
    updateBackItem();
}

void TaskDetailViewController::updateBackItem()
{
    const bool show = canGoBack() && !showsMissionPage();
    if (show != showBack())
        setShowBack(show);
}

void TaskDetailViewController::pop()
{
    if (canGoBack())
        goBack();
    else
        setShowBack(false);
}

void TaskDetailViewController::loadOwnPage()
{
    setUrl(missionPageUrl());
    load();
}

void TaskDetailViewController::pulldown()
{
    // Away from the mission page the current page reloads; otherwise the mission page is rebuilt
    // with the current token and loaded.
    if (canGoBack() && !showsMissionPage()) {
        reload();
        return;
    }
    loadOwnPage();
}

void TaskDetailViewController::beginRefreshing()
{
    pull()->beginRefreshing();
}

void TaskDetailViewController::reload(const QVariant&)
{
    // One step back when possible; otherwise the pull header appears and a refresh runs.
    if (canGoBack())
        goBack();
    else
        beginRefreshing();
}

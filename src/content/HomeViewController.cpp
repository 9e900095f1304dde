/*
 * Drives the home feed. It builds one lazily made page per channel from ConfigManger's chosen menu
 * list, and keeps the selected title, the current page and the current channel in step as the view
 * reports taps and swipes. It answers each page's request parameters and sends the rows of an
 * answer to the page of the channel they name. m_sortType is shared state: openRedEnvelope sets it
 * to -1 so the next request asks for random order, and a change of page, a reload or an answered
 * first page sets it back to 0. Every delayed refresh goes through one replaceable scheduler and
 * only touches a page that is still on screen when it fires.
 */
#include "content/HomeViewController.h"

#include "content/BYArrow.h"
#include "content/BYDeleteBar.h"
#include "content/BYDetailsList.h"
#include "content/ItemDetailViewController.h"
#include "content/RewardPopup.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "model/Home.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "platform/UserDefaults.h"
#include "ui/BaseNavigationController.h"
#include "ui/AfterFirstFrame.h"
#include "ui/Overlays.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {
// Wait after a build or a change of page before the shown, still empty page is told to refresh.
constexpr int kPageSettleMs = 150;
// Wait used by every kind of reload() before the page on screen starts refreshing.
constexpr int kReloadMs = 400;

// One scheduler shared by every home screen, made on first use, so setScheduler swaps it for all
// instances at once.
HomeViewController::Scheduler& scheduler()
{
    static HomeViewController::Scheduler s = HomeViewController::defaultScheduler();
    return s;
}

// Empty until setWelcomeGuide installs a callback; bulid() checks it before calling it.
std::function<void()>& welcomeGuide()
{
    static std::function<void()> show;
    return show;
}
} // namespace

void HomeViewController::setScheduler(Scheduler s)
{
    // An empty Scheduler brings back the default, so after() never calls an empty function.
    scheduler() = s ? std::move(s) : defaultScheduler();
}

HomeViewController::Scheduler HomeViewController::defaultScheduler()
{
    // A delay that ends before the shell's first frame waits for it: the first page's request and
    // rows do not hold that frame back.
    return [](int ms, QObject* context, Task task) {
        // The timer is bound to context, so if the screen is destroyed before ms elapse the task
        // never runs.
        QTimer::singleShot(ms, context, [context, task = std::move(task)]() mutable {
            AfterFirstFrame::run(context, std::move(task));
        });
    };
}

void HomeViewController::setWelcomeGuide(std::function<void()> show)
{
    welcomeGuide() = std::move(show);
}

bool HomeViewController::welcomeGuideDue()
{
    ConfigManger* config = ConfigManger::manger();
    return !UserDefaults::standard().contains(config->AKU())
        && !config->config().apiUrl.startsWith(QStringLiteral("http://app-store"));
}

HomeViewController::HomeViewController(const QSizeF& screen, QObject* parent)
    : BaseViewController(parent), m_screen(screen)
{
}

HomeViewController::~HomeViewController() = default;

void HomeViewController::after(int ms, Task task)
{
    // Every delayed step of this screen passes through here with the screen as context, so a
    // replaced scheduler sees all of them.
    scheduler()(ms, this, std::move(task));
}

void HomeViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("tab_test"));
    NotificationCenter* center = NotificationCenter::defaultCenter();
    // The observers are tied to this screen. reload_home_list empties every page, login_failed
    // only recomputes the button, and share_success_report may show a reward.
    center->addObserver(QStringLiteral("reload_home_list"), this,
                        [this](const QVariant&) { reload(HomeListReload); });
    center->addObserver(QStringLiteral("login_failed"), this, [this](const QVariant&) { refreshHome(); });
    center->addObserver(QStringLiteral("share_success_report"), this,
                        [this](const QVariant& object) { playVideo(object); });
    // start() runs only for an auto-logged-in member, and before bulid(), which then builds from
    // whatever channel list ConfigManger holds at that point.
    if (UserManger::manger()->isAutoLogin())
        start();
    bulid();
}

QList<Menu> HomeViewController::menus() const
{
    const std::optional<MenuList>& list = ConfigManger::manger()->menu();
    // With no chosen list there are no channels, so the pager gets zero pages.
    return list ? list->menus() : QList<Menu>();
}

void HomeViewController::bulid()
{
    const QList<Menu> channels = menus();
    // One null slot per channel; page() fills a slot the first time that position is shown or
    // asked for.
    m_dataSource = QList<SquareCell*>(channels.size(), nullptr);
    if (!channels.isEmpty())
        m_menu = channels.first();
    m_titles = ConfigManger::manger()->menu() ? ConfigManger::manger()->menu()->menuNames() : QStringList();
    rebuildPages();
    emit titlesChanged();

    // The guide shows only when it is due and an app has installed a callback.
    if (welcomeGuideDue() && welcomeGuide())
        welcomeGuide()();
    makeContent();

    // Calling page(0) makes the first page if it does not exist yet. The refresh then happens only
    // if the first channel is of type 0, that page is still empty, and position 0 is the current
    // page.
    after(kPageSettleMs, [this] {
        if (m_menu && m_menu->type == 0 && page(0) && page(0)->count() == 0) {
            if (SquareCell* cell = visableTableView(0))
                cell->beginRefreshing();
        }
    });
}

void HomeViewController::rebuildPages()
{
    const QList<Menu> channels = menus();
    // The count is capped by both lists. For example, 6 channels and 4 slots give 4 pages, so
    // indexing never runs past m_dataSource.
    m_pageCount = int(qMin(channels.size(), m_dataSource.size()));
    for (int i = 0; i < m_pageCount; ++i) {
        // Only pages already made get their channel here; the others take it in makePage.
        if (SquareCell* cell = m_dataSource.at(i))
            cell->setMenu(channels.at(i));
    }
    emit pagesChanged();
}

SquareCell* HomeViewController::page(int position)
{
    // The bound is the slot count, not m_pageCount, so a slot beyond pageCount can still get a
    // page, made without a menu.
    if (position < 0 || position >= m_dataSource.size())
        return nullptr;
    SquareCell* cell = m_dataSource.at(position);
    return cell ? cell : makePage(position);
}

SquareCell* HomeViewController::visableTableView(int position)
{
    // Returns null unless the position is both the current page and below m_pageCount, so a
    // delayed refresh leaves alone a page the user has swiped away from.
    if (position != m_currentPage || position >= m_pageCount)
        return nullptr;
    return page(position);
}

double HomeViewController::segmentWidth() const
{
    // The titles share the screen width minus 50. Five or more titles take all of it, and fewer
    // take a fifth each: at width 375, full is 325, so 3 titles give 195 and 7 give 325.
    const double full = m_screen.width() - 50;
    const int n = int(m_titles.size());
    return n >= 5 ? full : n * full / 5;
}

void HomeViewController::selectSegment(int index)
{
    // An unchanged index emits nothing.
    if (m_selectedSegment == index)
        return;
    m_selectedSegment = index;
    emit selectionChanged();
}

void HomeViewController::setCurrentPage(int position)
{
    if (m_currentPage == position)
        return;
    m_currentPage = position;
    emit currentPageChanged();
}

void HomeViewController::pageChanged(int position)
{
    selectSegment(position);
    const QList<Menu> channels = menus();
    // A position outside the channel list keeps the previous channel.
    if (position >= 0 && position < channels.size())
        m_menu = channels.at(position);
    // Any random order in force ends with the change of page.
    m_sortType = 0;
    SquareCell* cell = page(position);
    // A missing or empty page is refreshed after the settle delay, and only if it is still on
    // screen by then.
    if (!cell || cell->count() == 0) {
        after(kPageSettleMs, [this, position] {
            if (SquareCell* shown = visableTableView(position))
                shown->beginRefreshing();
        });
    }
}

void HomeViewController::scrollViewDidEndDecelerating(double contentOffsetX)
{
    // The page index comes from truncating the offset over the width: at width 375, an offset of
    // 760 gives 2. A zero width gives 0 instead of dividing by zero.
    const int position = m_screen.width() > 0 ? int(std::trunc(contentOffsetX / m_screen.width())) : 0;
    setCurrentPage(position);
    pageChanged(position);
}

void HomeViewController::scrollViewDidEndDragging(double contentOffsetX)
{
    // A drag ending more than 30 points before the first page's edge, on a type-0 channel, only
    // logs an event.
    if (contentOffsetX < -30 && m_menu && m_menu->type == 0)
        Analytics::event(QStringLiteral("adsplash"));
}

void HomeViewController::segmentedControlChangedValue(int index)
{
    selectSegment(index);
    m_sortType = 0;
    // The selection changes first, then the page, then the pager scroll without animation.
    // pageChanged's own selectSegment then finds the index already set and emits nothing.
    setCurrentPage(index);
    emit scrollToPage(index, false);
    pageChanged(index);
}

void HomeViewController::squareCellOpenArticle(SquareCell*, const Home& home, const QImage& image)
{
    BaseNavigationController* stack = navigationController();
    // Without a navigation stack the tap is ignored and no article page is made.
    if (!stack)
        return;
    auto* page = new ItemDetailViewController(home, image);
    page->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(page, true);
}

SquareCell* HomeViewController::makePage(int position)
{
    // The page is parented to the screen and uses it as its delegate.
    auto* cell = new SquareCell(this, this);
    // The pager's views ask for pages; the screen keeps them.
    QQmlEngine::setObjectOwnership(cell, QQmlEngine::CppOwnership);
    // A page made beyond pageCount gets no channel.
    if (position < m_pageCount)
        cell->setMenu(menus().value(position));
    // Every loaded page, whether first or later, recomputes the random-order / sign-up button.
    connect(cell->list(), &PagedListModel::pageLoaded, this, [this](bool, int) { reloadRandomOrRedEvelope(); });
    connect(cell->list(), &PagedListModel::pageFailed, this, [this](const QString& text, bool answered) {
        // Without an answer nothing is said.
        if (!answered)
            return;
        reloadRandomOrRedEvelope();
        showHint(text);
    });
    // Callers reach here only after page() has checked that position lies within m_dataSource.
    m_dataSource[position] = cell;
    return cell;
}

void HomeViewController::appendPage()
{
    // Adds one unmade slot; pageCount stays the same until rebuildPages runs.
    m_dataSource.append(nullptr);
}

bool HomeViewController::isLoading() const
{
    // Only pages already made are checked, since an unmade slot cannot be loading.
    return std::any_of(m_dataSource.cbegin(), m_dataSource.cend(),
                       [](const SquareCell* cell) { return cell && cell->list()->loading(); });
}

RequestParameters HomeViewController::squareCellParameters(SquareCell* cell, const Menu& menu, int page)
{
    Q_UNUSED(cell);
    // The requesting page's channel becomes the current one, whichever page is on screen.
    m_menu = menu;
    QString token = UserManger::manger()->user().token;
    // When the member has no token, the token from the config is sent instead.
    if (token.isEmpty())
        token = ConfigManger::manger()->config().token;
    RequestParameters parameters{{QStringLiteral("type"), menu.type},
                                 {QStringLiteral("page"), page},
                                 {QStringLiteral("token"), token}};
    // Only -1 adds "sort". For example, type 3, page 1 and random order give type 3, page 1, the
    // token, and sort -1.
    if (m_sortType == -1)
        parameters.set(QStringLiteral("sort"), -1);
    return parameters;
}

bool HomeViewController::squareCellPlacePage(SquareCell* cell, const HomeList& list)
{
    // A first page answered: the normal order again, before any row (and any next page a view
    // asks for as rows arrive).
    if (cell->askedPage() == 1)
        m_sortType = 0;
    // typeSortMap maps a channel type, written as text, to a page position. An unknown type, or no
    // chosen list at all, maps to position 0.
    QMap<QString, int> positions;
    if (const std::optional<MenuList>& chosen = ConfigManger::manger()->menu())
        positions = chosen->typeSortMap();
    // For example, a list of type 7 mapped to 2 sends its rows to page 2, making that page if
    // needed.
    SquareCell* target = page(positions.value(QString::number(list.type), 0));
    // Returns false when the rows belong to the asking page itself, and true otherwise.
    if (target == cell)
        return false;
    if (target)
        cell->list()->placeElsewhere(target->list(), list.list);
    return true;
}

void HomeViewController::emptyAllPages()
{
    // Only pages already made are cleared; the slots themselves stay.
    for (SquareCell* cell : std::as_const(m_dataSource)) {
        if (cell)
            cell->list()->clear();
    }
}

void HomeViewController::reload(const QVariant& sender)
{
    Q_UNUSED(sender);
    reload(RetapReload);
}

void HomeViewController::reload(ReloadKind kind)
{
    switch (kind) {
    case RetapReload:
        // The random order is dropped even when a load is running and nothing else happens.
        m_sortType = 0;
        if (isLoading())
            return;
        after(kReloadMs, [this] {
            // m_selectedSegment is read when the timer fires, not when the task is queued.
            if (SquareCell* cell = visableTableView(m_selectedSegment))
                cell->beginRefreshing();
        });
        return;
    case HomeListReload: {
        m_sortType = 0;
        // The pages are emptied, the pager is moved back to the first page with animation, and the
        // first title is selected, all before the delayed refresh.
        emptyAllPages();
        emit pagesChanged();
        setCurrentPage(0);
        emit scrollToPage(0, true);
        selectSegment(0);
        after(kReloadMs, [this] {
            if (SquareCell* cell = visableTableView(0))
                cell->beginRefreshing();
        });
        if (UserManger::manger()->isAutoLogin()) {
            // For a logged-in member, the channel list is reapplied from the stored file when that
            // file can be read.
            if (const std::optional<QJsonObject> stored = Interface::readFileFromPath(QStringLiteral("local_menu.text")))
                setOriginPersonContentTypeList(stored);
        }
        return;
    }
    case RandomReload:
        // m_sortType is left as it is, so this refresh's request still carries the -1 set by
        // openRedEnvelope.
        after(kReloadMs, [this] {
            if (SquareCell* cell = visableTableView(m_selectedSegment))
                cell->beginRefreshing();
        });
        return;
    }
}

int HomeViewController::shownTabCount() const
{
    const QList<TabMenu> tabs = ConfigManger::manger()->config().tab;
    int shown = 0;
    // Only the first four tabs count. For example, show flags 1, 0, 1, 1, 1 count 3.
    for (int i = 0; i < tabs.size() && i < 4; ++i) {
        if (tabs.at(i).show == 1)
            ++shown;
    }
    return shown;
}

void HomeViewController::reloadRandomOrRedEvelope()
{
    if (UserManger::manger()->isAutoLogin()) {
        m_redEnvelopeAlpha = 1;
        m_redEnvelopeImage = QStringLiteral("suibiankan-icon");
    } else if (shownTabCount() < 3) {
        m_redEnvelopeAlpha = 0;
    } else {
        m_redEnvelopeImage = QStringLiteral("red_envelope");
        m_redEnvelopeAlpha = 1;
    }
    emit redEnvelopeChanged();
}

void HomeViewController::openRedEnvelope()
{
    // When logged out, the button opens registration instead of reloading.
    if (!UserManger::manger()->isAutoLogin()) {
        UserManger::manger()->regist();
        return;
    }
    // This is set before the reload so that the next request of the shown page asks for random
    // order.
    m_sortType = -1;
    Analytics::event(QStringLiteral("button_look"));
    reload(RandomReload);
}

void HomeViewController::refreshHome()
{
    reloadRandomOrRedEvelope();
}

double HomeViewController::rewardIncome(const QVariant& object)
{
    QJsonObject reply;
    // Accepts a JSON object, a JSON value holding an object, or a variant map. Anything else
    // leaves reply empty and yields 0.
    if (object.metaType() == QMetaType::fromType<QJsonObject>())
        reply = object.toJsonObject();
    else if (object.metaType() == QMetaType::fromType<QJsonValue>())
        reply = object.toJsonValue().toObject();
    else if (object.metaType() == QMetaType::fromType<QVariantMap>())
        reply = QJsonObject::fromVariantMap(object.toMap());
    const QJsonValue data = reply.value(QStringLiteral("data"));
    if (!data.isObject())
        return 0;
    const double income = JsonValue::toDouble(data.toObject().value(QStringLiteral("income")));
    // NaN and infinite incomes count as no income.
    return std::isfinite(income) ? income : 0;
}

void HomeViewController::playVideo(const QVariant& object)
{
    const double income = rewardIncome(object);
    if (income == 0)
        return;
    auto* reward = new RewardPopup(income, this);
    Overlays::shared()->addPopup(reward);
    // The guarded pointer makes the delayed removal do nothing if the pop-up has already been
    // deleted, for example with the screen that is its parent.
    QPointer<RewardPopup> shown(reward);
    after(RewardPopup::ShownMs, [shown] {
        if (!shown)
            return;
        Overlays::shared()->removePopup(shown);
        shown->deleteLater();
    });
}

void HomeViewController::showAlert(bool show)
{
    // This only turns the bar on, and only once; passing false never hides it.
    if (!show || m_tipBarVisible)
        return;
    m_tipBarVisible = true;
    emit tipBarChanged();
}

void HomeViewController::closeAlert()
{
    UserDefaults::standard().setObject(true, QStringLiteral("close_home_alert"));
    m_tipBarVisible = false;
    emit tipBarChanged();
}

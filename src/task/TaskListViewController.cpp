/*
 * Builds the mission list. loadNew requests the list with the member's token and channel.
 * handleAnswer rebuilds the sections in a fixed group order, with one TaskCell per task, and may
 * raise an alert that opens the message centre. A tapped row opens a TaskDetailViewController on
 * that task's address. The refreshing flag shows a pull refresh: reload sets it and the request's
 * last callback clears it. Login and home notices also call loadNew, but without the refreshing
 * state.
 */
#include "task/TaskListViewController.h"

#include "core/ApiReply.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "platform/Clock.h"
#include "task/MNoticeViewController.h"
#include "task/TaskDetailViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/QmlTypes.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QDateTime>
#include <QJsonObject>

namespace {
// One piece of a section's right-hand text, marked red or plain, for the view to style.
QVariantMap part(const QString& text, bool red)
{
    return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("red"), red}};
}
} // namespace

TaskSection::TaskSection(int type, const QString& title, const QVariantList& rightParts, QObject* parent)
    : QObject(parent), m_type(type), m_title(title), m_rightParts(rightParts)
{
}

QString TaskSection::rightText() const
{
    QString text;
    // The plain text joins all pieces in order, ignoring their colour.
    for (const QVariant& p : m_rightParts)
        text += p.toMap().value(QStringLiteral("text")).toString();
    return text;
}

QQmlListProperty<TaskCell> TaskSection::cellList()
{
    return qmlListOf<TaskCell, TaskSection, &TaskSection::cells>(this);
}

void TaskSection::addTask(const Task& task)
{
    // Each cell has its section as parent, so deleting a section deletes its cells.
    auto* cell = new TaskCell(this);
    cell->update(task);
    m_cells.append(cell);
}

TaskListViewController::TaskListViewController(QObject* parent) : BaseViewController(parent) {}

QQmlListProperty<TaskSection> TaskListViewController::sectionList()
{
    return qmlListOf<TaskSection, TaskListViewController, &TaskListViewController::sections>(this);
}

void TaskListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    NotificationCenter* center = NotificationCenter::defaultCenter();
    center->addObserver(QStringLiteral("reload_task_list"), this, [this](const QVariant&) { loadNew(); });
    center->addObserver(QStringLiteral("reload_home_list"), this, [this](const QVariant&) { loadNew(); });
    // The first load runs 150 ms after the view loads, through reload() so the refresh indicator
    // shows.
    Clock::shared()->after(150, this, [this] { reload(QVariant()); });
}

void TaskListViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // Each appearance with the exit flag set logs the member out.
    if (UserManger::manger()->isExit())
        UserManger::manger()->logout();
}

void TaskListViewController::reload(const QVariant&)
{
    setRefreshing(true);
    loadNew();
}

void TaskListViewController::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

void TaskListViewController::loadNew()
{
    RequestParameters parameters;
    parameters.set(QStringLiteral("token"), UserManger::manger()->user().token);
    parameters.set(QStringLiteral("dtu"), ConfigManger::manger()->channel());
    // The last callback turns refreshing off.
    Interface::request(
        QStringLiteral("api/mission/getMissionList"), Interface::Method::GET, parameters, this,
        [this](const QJsonValue& answer, const Error& error) { handleAnswer(answer, error); },
        [this] { setRefreshing(false); });
}

QVariantList TaskListViewController::rightParts(const TaskGroup& group, int type, int count)
{
    switch (type) {
    // Type 1: the join money, with two decimals, e.g. 12.5 becomes "12.50", in red.
    case 1:
        return {part(QStringLiteral("任务价值"), false),
                part(QString::asprintf("%.2f", JsonValue::leadingDouble(group.joinMoney)), true),
                part(QStringLiteral("元"), false)};
    case 2:
        return {part(QStringLiteral("今日已发放金额"), false), part(group.todayCompleteMoney, true),
                part(QStringLiteral("元"), false)};
    case 3: {
        // Type 3 splits the start time: with "hh:mm ap" the hour is on a 12-hour clock, and
        // section() drops the am/pm marker, so 14:30 shows as "02:30". Text that does not match
        // the format gives an invalid time and empty pieces.
        const QDateTime start = QDateTime::fromString(group.lastTimeStart, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return {part(start.toString(QStringLiteral("MM-dd")) + QLatin1Char(' '), false),
                part(start.toString(QStringLiteral("hh:mm ap")).section(QLatin1Char(' '), 0, 0), true),
                part(QStringLiteral(" 开启时间"), false)};
    }
    case 4:
    case 5:
        // Types 4 and 5 show the section's task count in red; any other type has no right-hand
        // text.
        return {part(QString::number(count), true), part(QStringLiteral("个任务"), false)};
    default:
        return {};
    }
}

QString TaskListViewController::missionAddress(const Task& task)
{
    const QString mission = ConfigManger::manger()->config().missionUrl;
    // For example, mission M and id 7 give "M?id=7", plus "#" and the token only on the service's
    // hosts.
    const QString page = QStringLiteral("%1?id=%2").arg(mission, task.id);
    if (!Interface::isServiceUrl(QUrl(mission)))
        return page;
    return page + QLatin1Char('#') + UserManger::manger()->user().token;
}

void TaskListViewController::handleAnswer(const QJsonValue& answer, const Error& error)
{
    const ApiReply reply(answer, error);
    // An answer that is none at all shows an error and leaves the rows as they were.
    if (reply.isNone()) {
        StatusHud::showError(reply.failureText());
        return;
    }
    // The rows are replaced only by an answer that says it succeeded.
    if (!reply.confirmed()) {
        showHint(reply.message());
        return;
    }
    // Missing data or a missing "list" object gives an empty object, so every group is absent and
    // no section is built.
    const QJsonObject data = Read::objectOf(reply.data()).value_or(QJsonObject());
    m_group = makeRecord<TaskGroup>(legalDictionaryForKey(data, QStringLiteral("list")).value_or(QJsonObject()));

    // The old sections and their cells are deleted before the new ones are built; sectionsChanged
    // tells the view to read the list again.
    qDeleteAll(m_sections);
    m_sections.clear();
    // Sections always appear in this order; absent groups are skipped.
    const std::pair<const std::optional<TaskGroup::Group>*, const char*> order[] = {
        {&m_group.auditGroup, "待审核"},   {&m_group.myJoinGroup, "进行中的任务"},
        {&m_group.startGroup, "当前任务"}, {&m_group.openGroup, "即将开始"},
        {&m_group.completeGroup, "已完成"}, {&m_group.expireGroup, "已过期"}};
    for (const auto& [group, title] : order) {
        if (!*group)
            continue;
        const TaskGroup::Group& g = **group;
        auto* section = new TaskSection(g.type, QString::fromUtf8(title),
                                        rightParts(m_group, g.type, int(g.group.size())), this);
        for (const Task& task : g.group)
            section->addTask(task);
        m_sections.append(section);
    }
    emit sectionsChanged();

    if (!m_group.joinMessage.isEmpty()) {
        AlertRequest alert;
        alert.title = m_group.joinMessage;
        alert.buttons = {QStringLiteral("取消"), QStringLiteral("去看看")};
        alert.context = this;
        // Index 1 is the second button; any other choice just closes the alert.
        alert.handler = [this](int index) {
            if (index != 1)
                return;
            const QString token = UserManger::manger()->user().token;
            const QString message = AppConfig::entry(ConfigManger::manger()->config().h5Url, QStringLiteral("message"));
            auto* notice = new MNoticeViewController(
                Interface::isServiceUrl(QUrl(message)) ? message + QLatin1Char('#') + token : message);
            notice->setTitle(QStringLiteral("消息中心"));
            notice->setHidesBottomBarWhenPushed(true);
            // With no navigation controller the page has no owner, so it is deleted here.
            if (BaseNavigationController* nav = navigationController())
                nav->pushViewController(notice, true);
            else
                delete notice;
        };
        ShowAlert(alert);
    }
}

void TaskListViewController::rowTapped(int section, int row)
{
    // Out-of-range taps, e.g. after the sections were rebuilt, are ignored.
    if (section < 0 || section >= m_sections.size())
        return;
    const QList<TaskCell*> cells = m_sections.at(section)->cells();
    if (row < 0 || row >= cells.size())
        return;
    TaskDetailViewController* page = TaskDetailViewController::initWithUrl(missionAddress(cells.at(row)->task()));
    page->setHidesBottomBarWhenPushed(true);
    // As with the notice page, a page that cannot be pushed is deleted rather than left without an
    // owner.
    if (BaseNavigationController* nav = navigationController())
        nav->pushViewController(page, true);
    else
        delete page;
}

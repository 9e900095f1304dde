#pragma once

// A home feed against the service double: fresh app state, a member (or none), the chosen
// channels in force, the feed's delays run by hand, and helpers for the feed's answers.

#include "Recorded.h"
#include "content/BYArrow.h"
#include "content/BYDeleteBar.h"
#include "content/BYDetailsList.h"
#include "content/BYListItem.h"
#include "content/ChannelChip.h"
#include "content/HomeViewController.h"
#include "share/ShareManger.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "platform/Analytics.h"
#include "ShareSdkFake.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"

#include "ServiceDouble.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The feed's delays, queued instead of timed: a test runs them when it wants them to happen,
// and sees what is waiting.
struct ManualScheduler
{
    struct Task
    {
        int ms;
        QPointer<QObject> context;
        HomeViewController::Task run;
    };
    QList<Task> tasks;

    void install()
    {
        HomeViewController::setScheduler([this](int ms, QObject* context, HomeViewController::Task task) {
            tasks.append({ms, context, std::move(task)});
        });
    }
    static void uninstall() { HomeViewController::setScheduler({}); }

    QList<int> delays() const
    {
        QList<int> list;
        for (const Task& task : tasks)
            list.append(task.ms);
        return list;
    }
    // Runs what waits now and what that schedules, in order.
    void runAll()
    {
        for (int guard = 0; guard < 100 && !tasks.isEmpty(); ++guard) {
            Task task = tasks.takeFirst();
            if (task.context)
                task.run();
        }
    }
};

namespace homefixture {
// A channel record as the service sends it ("id" is the type, "type" the title).
inline QJsonObject channel(int id, const QString& name, int sort)
{
    return QJsonObject{{"id", id}, {"type", name}, {"sort", sort}, {"status", 1}};
}

// An article record of a feed page.
inline QJsonObject article(int id, const QJsonObject& extra = {})
{
    QJsonObject record{{"id", id}, {"title", QStringLiteral("文章%1").arg(id)},
                       {"cover", QStringLiteral("http://img.example.com/%1.png").arg(id)},
                       {"url", QStringLiteral("http://news.example.com/%1").arg(id)},
                       {"income", "0.30"}, {"readCount", "12"}, {"showPrice", 1}, {"quickShare", 1}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

// A feed answer: `count` articles numbered from `first`, for a channel type and page number.
inline ScriptedAnswer feedPage(int type, int page, int count, int first = 1)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(article(first + i));
    return ScriptedAnswer::envelope(0, QString(), QJsonObject{{"list", list}, {"page", page}, {"type", type}});
}

inline QList<int> articleIds(const SquareCell* page)
{
    QList<int> ids;
    for (const Home& home : page->rows())
        ids.append(home.id.toInt());
    return ids;
}

// The page's header (first page loading) and footer (next page loading).
inline bool headerRefreshing(const SquareCell* page)
{
    return page->list()->refreshing();
}
inline bool footerRefreshing(const SquareCell* page)
{
    return page->list()->loading() && !page->list()->refreshing();
}
} // namespace homefixture

struct HomeFixture
{
    static constexpr const char* Token = "tok-home";
    static constexpr const char* ConfigToken = "guest-token";
    static constexpr const char* Feed = "api/content/getContentList";

    std::unique_ptr<TestEnvironment> env = std::make_unique<TestEnvironment>();
    std::unique_ptr<ServiceDouble> service;
    ManualScheduler scheduler;
    std::unique_ptr<HomeViewController> home;
    std::unique_ptr<QSignalSpy> delivered;

    // Channels as (id, name) in display order; `tabs`: shown tabs of the configuration.
    bool start(bool loggedIn, const QList<QPair<int, QString>>& channels, int tabs = 4)
    {
        scheduler.install();
        QJsonArray tabMenu;
        for (int i = 0; i < 4; ++i)
            tabMenu.append(QJsonObject{{"index", i}, {"show", i < tabs ? 1 : 0}, {"name", QStringLiteral("t%1").arg(i)}});
        installConfig(QJsonObject{{"token", ConfigToken}, {"tabMenu", tabMenu}});
        setChannels(channels);
        if (loggedIn)
            logIn();
        service = ServiceDouble::startedForApp();
        if (!service)
            return false;
        delivered = std::make_unique<QSignalSpy>(NotificationCenter::defaultCenter(), &NotificationCenter::delivered);
        return true;
    }

    static void setChannels(const QList<QPair<int, QString>>& channels)
    {
        QJsonArray array;
        for (int i = 0; i < channels.size(); ++i)
            array.append(homefixture::channel(channels.at(i).first, channels.at(i).second, i + 1));
        MenuList list;
        list.initWithAttribute(array);
        ConfigManger::manger()->setMenu(list);
    }

    static void logIn()
    {
        storeMember(QString::fromLatin1(Token));
        UserManger::manger()->setAutoLogin(true);
    }

    HomeViewController* load()
    {
        home = std::make_unique<HomeViewController>();
        home->loadViewIfNeeded();
        return home.get();
    }

    ~HomeFixture()
    {
        home.reset();
        delivered.reset();
        service.reset();
        ManualScheduler::uninstall();
        env.reset();
    }

    // The feed requests sent so far.
    QList<RecordedRequest> feedRequests() const { return service->requestsTo(QString::fromLatin1(Feed)); }

    // Waits until `count` feed requests arrived.
    bool waitForFeedRequests(int count) const
    {
        return QTest::qWaitFor([&] { return feedRequests().size() >= count; }, 5000);
    }

    // The named notifications delivered so far.
    QStringList notifications() const
    {
        QStringList names;
        for (const QList<QVariant>& call : *delivered)
            names.append(call.at(0).toString());
        return names;
    }

    static QStringList events()
    {
        QStringList ids;
        for (const Analytics::Call& call : Recorded::analytics()) {
            if (call.what == QStringLiteral("event"))
                ids.append(call.values.value(QStringLiteral("eventId")).toString());
        }
        return ids;
    }
};

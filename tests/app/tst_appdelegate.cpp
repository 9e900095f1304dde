/*
 * Drives the app delegate's launch, foreground, push and deep-link handling end to end against a
 * scripted local HTTP service (ServiceDouble), a manual clock and the platform fakes of
 * AppShellEnvironment. init builds all three afresh for every test, makes the clock the one Clock
 * hands out and scripts default answers for the start and channel-list paths. Each test then calls
 * into AppDelegate::shared() and checks the window root through WindowPresenter, the recorded
 * requests with their parameter order, the documents and UserDefaults written, and the alerts
 * shown by Overlays. The helpers build start payloads, list request paths and wait until the tab
 * shell is the window root.
 */
#include "PlatformFakes.h"
#include "AppTestSupport.h"
#include "ServiceDouble.h"

#include "app/ViewController.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "platform/AppLifecycle.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "ui/ShowAlert.h"

#include <QtTest>

namespace {
// Request paths as paths() reports them, that is without the recorded path's first character;
// kNoNetwork is the HUD text expected when the start request gets no answer at all (the "no
// answer" row).
const QString kStart = QStringLiteral("api/app/start");
const QString kChannels = QStringLiteral("api/app/getContentType");
const QString kNoNetwork = QStringLiteral("当前网络不稳定，请稍后重试！");
} // namespace

// QtTest runs the private slots in order of declaration, with init before and cleanup after each
// one, and each *_data slot feeds the rows of the test slot of the same name.
class TestAppDelegate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<AppShellEnvironment> m_env;
    std::unique_ptr<ServiceDouble> m_service;
    // Held as a shared_ptr because it is passed to Clock::setShared, so the code under test reads
    // the same time the tests move with advance().
    std::shared_ptr<ManualClock> m_clock;

    // The default apiUrl points back at this double, so requests the answer sends elsewhere (the
    // channel list) still reach it; the four tab entries give the shell four tabs. Keys in extra
    // replace defaults, since QJsonObject::insert overwrites, e.g. a two-entry "tabMenu" gives a
    // two-tab configuration.
    QJsonObject startData(const QJsonObject& extra = {}) const
    {
        QJsonObject data{{"apiUrl", m_service->url().toString()}, {"tabMenu", tabMenu({1, 1, 1, 1})}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            data.insert(it.key(), it.value());
        return data;
    }
    // Code 0 with an empty message is the success envelope; the failing cases use envelope(1, ...)
    // or envelope(-3, ...) instead.
    static ScriptedAnswer ok(const QJsonValue& data) { return ScriptedAnswer::envelope(0, QString(), data); }
    // The entry with sort 2 comes first here, yet launchRunsInOrder expects the sort-1 entry as
    // the first menu, so the list order is not the order the app keeps.
    static QJsonArray channels()
    {
        return {QJsonObject{{"id", 1}, {"type", "推荐"}, {"sort", 2}, {"status", 1}},
                QJsonObject{{"id", 2}, {"type", "娱乐"}, {"sort", 1}, {"status", 1}}};
    }
    // Paths in the order the double received them, with the first character dropped so they
    // compare equal to kStart and kChannels.
    QStringList paths() const
    {
        QStringList out;
        for (const RecordedRequest& r : m_service->requests())
            out << r.path.mid(1);
        return out;
    }
    // Only the leading n parameter names, in send order, so a test checks where keys sit without
    // fixing every later key.
    static QStringList firstKeys(const RecordedRequest& r, int n) { return r.keys().mid(0, n); }
    // Null while the root is the boot screen or anything other than the tab shell, since
    // qobject_cast fails on those.
    static MainViewController* mainScreen()
    {
        return qobject_cast<MainViewController*>(WindowPresenter::shared()->rootViewController());
    }
    // Runs the loop until the given number of start answers were handled (each stores "start_time").
    void launchAndWaitForMain()
    {
        // QTRY_VERIFY spins the event loop until the shell is the root or the default timeout
        // fails the test; it does not count start answers.
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(mainScreen() != nullptr);
    }

private slots:
    // The clock is installed before the service starts and before any launch, so every
    // "start_time" written during the test is manual time. A null double from startedForApp fails
    // the test here; the two setAnswer calls are standing answers, which tests replace or queue
    // ahead of with enqueue.
    void init()
    {
        m_env = std::make_unique<AppShellEnvironment>();
        m_clock = std::make_shared<ManualClock>();
        Clock::setShared(m_clock);
        m_service = ServiceDouble::startedForApp();
        QVERIFY(m_service);
        m_service->setAnswer(kStart, ok(startData()));
        m_service->setAnswer(kChannels, ok(channels()));
    }
    // Dropped in order per test so the next init builds a new environment, service and clock.
    void cleanup()
    {
        m_env.reset();
        m_service.reset();
        m_clock.reset();
    }

    // Everything up to the request waits happens inside didFinishLaunchingWithOptions, before the
    // event loop turns once.
    void launchRunsInOrder()
    {
        AppDelegate* app = AppDelegate::shared();
        QVERIFY(app->didFinishLaunchingWithOptions());
        // Synchronously: the boot screen, the analytics client, the push registration, the web
        // agent and the location request.
        auto* boot = qobject_cast<ViewController*>(WindowPresenter::shared()->rootViewController());
        QVERIFY(boot);
        QCOMPARE(boot->bootImage(), QStringLiteral("boot_750x1334"));
        // The first analytics record is the client setup (report policy 1, channel "100"); the
        // second carries the app version.
        QCOMPARE(Recorded::analytics().first().values.value("reportPolicy").toInt(), 1);
        QCOMPARE(Recorded::analytics().first().values.value("channelId").toString(), QStringLiteral("100"));
        QCOMPARE(Recorded::analytics().at(1).values.value("version").toString(), QStringLiteral("2.1.3"));
        QCOMPARE(m_env->push->registrations.size(), 1);
        QVERIFY(m_env->push->registrations.first().badge && m_env->push->registrations.first().sound
                && m_env->push->registrations.first().alert);
        QVERIFY(m_env->push->aliasRequests.isEmpty()); // logged out: no alias
        // The stored user agent ends with the app's suffix; it is read back from UserDefaults, not
        // from a request.
        QVERIFY(UserDefaults::standard().stringForKey("UserAgent").endsWith("yarolia_ios"));
        QVERIFY(m_env->location && m_env->location->updating);
        QCOMPARE(m_env->location->distanceFilter, 10.0);
        // "isFirst" is already true after launch, yet the start request below sent "0": the flag
        // goes out as it stood before launch and is set afterwards.
        QVERIFY(UserDefaults::standard().boolForKey("isFirst"));

        QVERIFY(m_service->waitForRequests(2));
        QTRY_VERIFY(mainScreen() != nullptr);
        QCOMPARE(paths(), (QStringList{kStart, kChannels}));
        const RecordedRequest start = m_service->requests().at(0);
        QCOMPARE(firstKeys(start, 6), (QStringList{"version", "platform", "OSVersion", "dtu", "isFirst", "network"}));
        // Version "2.1.3" is sent as two decimal digits per part: 2*10000 + 1*100 + 3 = 20103, the
        // number the update tests compare against.
        QCOMPARE(start.parameter("version"), QStringLiteral("20103"));
        QCOMPARE(start.parameter("platform"), QStringLiteral("1"));
        QCOMPARE(start.parameter("dtu"), QStringLiteral("100"));
        QCOMPARE(start.parameter("isFirst"), QStringLiteral("0"));
        QCOMPARE(start.parameter("network"), QStringLiteral("wifi"));
        // Logged out, the start request carries no token key at all.
        QVERIFY(!start.hasParameter("token"));
        const RecordedRequest channel = m_service->requests().at(1);
        QCOMPARE(firstKeys(channel, 2), (QStringList{"dtu", "version"}));

        // Documents and settings written; the configuration and channels in force.
        QCOMPARE(Interface::readFileFromPath("config_file")->value("data").toObject().value("apiUrl").toString(),
                 m_service->url().toString());
        QCOMPARE(Interface::readFileFromPath("all_menu.txt")->value("data").toArray().size(), 2);
        // The clock was never advanced, so the stored start time equals the manual clock's current
        // value.
        QCOMPARE(UserDefaults::standard().objectForKey("start_time").toDateTime(), m_clock->now());
        QCOMPARE(ConfigManger::manger()->config().tab.size(), 4);
        QCOMPARE(ConfigManger::manger()->menu()->menus().first().name, QStringLiteral("娱乐"));
        QCOMPARE(mainScreen()->tabCount(), 4);
        QCOMPARE(app->rootViewController(), mainScreen());
        QVERIFY(Recorded::alerts().isEmpty()); // no version record, no prompt

        // One location fix, then the manager stops.
        m_env->location->deliver(QGeoCoordinate(31.2, 121.5));
        m_env->location->deliver(QGeoCoordinate(1, 1));
        QCOMPARE(ConfigManger::manger()->location()->latitude(), 31.2);
        QVERIFY(!m_env->location->updating);
    }

    // A stored true "isFirst" goes out as "1", and a logged-in session adds the token right after
    // the six fixed keys checked in launchRunsInOrder, at index 6.
    void laterLaunchSendsTokenAndIsFirst()
    {
        UserDefaults::standard().setObject(true, "isFirst");
        UserDefaults::standard().setObject("tok-1", "access_token");
        UserDefaults::standard().setObject("true", "is_login");
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QVERIFY(m_service->waitForRequests(1));
        const RecordedRequest start = m_service->requests().at(0);
        QCOMPARE(start.parameter("isFirst"), QStringLiteral("1"));
        QCOMPARE(start.parameter("token"), QStringLiteral("tok-1"));
        QCOMPARE(start.keys().indexOf("token"), 6);
    }

    // Each answer carrying "startsReload" makes the delegate send start again, so three such
    // answers plus a last one give four start requests before the channel list. The last answer's
    // versionInt 20104 is above the app's 20103, so the update alert shows with "introduce" as its
    // message.
    void reloadRepeatsStartThenChannelsThenUpdate()
    {
        const QJsonObject again = startData({{"startsReload", true}});
        for (int i = 0; i < 3; ++i)
            m_service->enqueue(kStart, ok(again));
        m_service->enqueue(kStart, ok(startData({{"version", QJsonObject{{"versionInt", 20104}, {"introduce", "修复问题"}}}})));
        launchAndWaitForMain();
        QCOMPARE(paths(), (QStringList{kStart, kStart, kStart, kStart, kChannels}));
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("检查更新"));
        QCOMPARE(Overlays::shared()->alertMessage(), QStringLiteral("修复问题"));
    }

    void failedStartShowsErrorAndNoChannels_data()
    {
        // Kind 0 is an HTTP 500, shown with the network-failure text; kind 1 is an envelope with
        // code 1, shown with the server's message. "start_time" is stored only when an envelope
        // came back, even a failing one.
        QTest::addColumn<int>("kind"); // 0 transfer failure, 1 non-zero code
        QTest::addColumn<QString>("hud");
        QTest::addColumn<bool>("startTimeStored");
        QTest::newRow("no answer") << 0 << QStringLiteral("error:") + kNoNetwork << false;
        QTest::newRow("code 1") << 1 << QStringLiteral("error:服务维护中") << true;
    }
    // After a failed start nothing is cached, the channel list is never asked for and the boot
    // screen stays the root.
    void failedStartShowsErrorAndNoChannels()
    {
        QFETCH(int, kind);
        QFETCH(QString, hud);
        QFETCH(bool, startTimeStored);
        m_service->setAnswer(kStart, kind == 0 ? ScriptedAnswer::httpError(500)
                                               : ScriptedAnswer::envelope(1, QStringLiteral("服务维护中")));
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(!Recorded::hud().isEmpty());
        QCOMPARE(Recorded::lastHudEvent(), hud);
        QCOMPARE(UserDefaults::standard().contains("start_time"), startTimeStored);
        QVERIFY(!Interface::readFileFromPath("config_file"));
        QCOMPARE(paths(), QStringList{kStart});
        QVERIFY(qobject_cast<ViewController*>(WindowPresenter::shared()->rootViewController()));
    }

    // A non-zero channel-list code (-3) shows its message, writes no "all_menu.txt" and keeps the
    // boot screen.
    void failedChannelsKeepBootScreen()
    {
        m_service->setAnswer(kChannels, ScriptedAnswer::envelope(-3, QStringLiteral("频道出错")));
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:频道出错"));
        QVERIFY(!Interface::readFileFromPath("all_menu.txt"));
        QVERIFY(qobject_cast<ViewController*>(WindowPresenter::shared()->rootViewController()));
    }

    // On the version's first start, a cached configuration from earlier runs is deleted before
    // use; a silent start answer leaves only what launch did on its own to check.
    void firstStartOfVersionDeletesCachedConfig()
    {
        const QJsonObject cached{{"code", 0}, {"data", startData()}};
        QVERIFY(Interface::writeFile(cached, "config_file"));
        QVERIFY(Interface::writeFile(QJsonObject{{"code", 0}, {"data", channels()}}, "menu.txt"));
        m_service->setAnswer(kStart, ScriptedAnswer::silent());
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QVERIFY(!Interface::readFileFromPath("config_file"));
        // Without the cached configuration there are no tabs: the shell waits for the channels.
        QVERIFY(qobject_cast<ViewController*>(WindowPresenter::shared()->rootViewController()));
    }

    void laterStartOfVersionInstallsShellAtOnce()
    {
        // The first call records this version and returns true, the second returns false; either
        // way the launch below is not the version's first start.
        QVERIFY(AppDelegate::checkFirstStartOfThisVersion());
        QVERIFY(!AppDelegate::checkFirstStartOfThisVersion());
        QVERIFY(ConfigManger::cacheStartAnswer(QJsonObject{{"code", 0}, {"data", startData()}}));
        QVERIFY(Interface::writeFile(QJsonObject{{"code", 0}, {"data", channels()}}, "menu.txt"));
        // Counts root changes from here on: one change means the shell became the root directly.
        QSignalSpy roots(WindowPresenter::shared(), &WindowPresenter::rootChanged);
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        MainViewController* main = mainScreen();
        QVERIFY(main);
        // The window goes straight to the shell: a boot screen it would replace before showing
        // anything is not put up (nor its view made).
        QCOMPARE(roots.size(), 1);
        // The two channels come from "menu.txt", read at launch before any channel answer.
        QCOMPARE(ConfigManger::manger()->menu()->originMenus.size(), 2);
        // Start and channels are still sent, and their answers write "all_menu.txt" without
        // installing a second shell.
        QVERIFY(m_service->waitForRequests(2));
        QTRY_VERIFY(Interface::readFileFromPath("all_menu.txt").has_value());
        QCOMPARE(mainScreen(), main); // installed once per run
    }

    // A cached configuration belongs to the base address it came from: launched against
    // another one, it is dropped with the channel lists and the member's session, whose token
    // must not reach the new service. A damaged or missing record of that address drops the
    // configuration only: the session and the channel lists, with a channel order not yet
    // uploaded ("local_menu.text"), stay.
    void cacheOfAnotherServiceIsDropped_data()
    {
        // "same" is a marker tested below; the other rows store this value as the cached
        // document's "baseUrl", or no key when Undefined.
        QTest::addColumn<QJsonValue>("cachedFrom"); // "same" stands for this service's address
        QTest::addColumn<bool>("configKept");
        QTest::addColumn<bool>("restKept");
        QTest::newRow("same base address") << QJsonValue("same") << true << true;
        // A real address that differs from the double's, the only row that also drops the session
        // and channel lists.
        QTest::newRow("another base address") << QJsonValue("http://127.0.0.1:1/") << false << false;
        QTest::newRow("base address not recorded") << QJsonValue(QJsonValue::Undefined) << false << true;
        QTest::newRow("base address a number") << QJsonValue(8080) << false << true;
        QTest::newRow("base address an object")
            << QJsonValue(QJsonObject{{"url", "http://127.0.0.1:1/"}}) << false << true;
        // A text that is not usable as an address.
        QTest::newRow("base address no address") << QJsonValue("::") << false << true;
    }
    void cacheOfAnotherServiceIsDropped()
    {
        QFETCH(QJsonValue, cachedFrom);
        QFETCH(bool, configKept);
        QFETCH(bool, restKept);
        QVERIFY(AppDelegate::checkFirstStartOfThisVersion()); // not the version's first start
        const QJsonObject answer{{"code", 0}, {"data", startData()}};
        // The "same" row goes through cacheStartAnswer, which records the current base address
        // itself; the others write the document by hand with the row's "baseUrl".
        if (cachedFrom == QJsonValue("same")) {
            QVERIFY(ConfigManger::cacheStartAnswer(answer));
        } else {
            QJsonObject document = answer;
            if (!cachedFrom.isUndefined())
                document.insert("baseUrl", cachedFrom);
            QVERIFY(Interface::writeFile(document, "config_file"));
        }
        // Channel lists, the unsent channel order and the member record that the "another base
        // address" row expects to lose.
        const QStringList rest{"all_menu.txt", "menu.txt", "local_menu.text", "usr.txt"};
        QVERIFY(Interface::writeFile(QJsonObject{{"code", 0}, {"data", channels()}}, "all_menu.txt"));
        QVERIFY(Interface::writeFile(QJsonObject{{"code", 0}, {"data", channels()}}, "menu.txt"));
        QVERIFY(Interface::writeFile(QJsonObject{{"code", 0}, {"data", channels()}}, "local_menu.text"));
        QVERIFY(Interface::writeFile(
            QJsonObject{{"code", 0}, {"data", QJsonObject{{"member", QJsonObject{{"memberId", "m1"}, {"token", "tok-old"}}}}}},
            "usr.txt"));
        UserDefaults::standard().setObject(true, "is_login");
        UserDefaults::standard().setObject("tok-old", "access_token");
        // A silent start answer keeps the cache checks below from being changed by a reply.
        m_service->setAnswer(kStart, ScriptedAnswer::silent());

        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QCOMPARE(Interface::readFileFromPath("config_file").has_value(), configKept);
        QCOMPARE(ConfigManger::manger()->config().tab.isEmpty(), !configKept);
        for (const QString& name : rest)
            QVERIFY2(Interface::readFileFromPath(name).has_value() == restKept, qPrintable(name));
        // isAutoLogin and "access_token" follow the member record: kept with the rest or dropped
        // with it.
        QCOMPARE(UserManger::manger()->isAutoLogin(), restKept);
        QCOMPARE(UserDefaults::standard().contains("access_token"), restKept);
        // The cached tabs and channels install the shell at once; without them it waits.
        QCOMPARE(mainScreen() != nullptr, configKept);
        // (The home feed of a cached shell asks for the member's channels meanwhile.)
        QTRY_COMPARE(m_service->requestsTo(kStart).size(), 1);
        QCOMPARE(m_service->requestsTo(kStart).first().hasParameter("token"), restKept);
    }

    // A start request sent to a cached API URL that gives no answer is sent once more, the same,
    // to the base address; the configuration in force forgets that API URL.
    void startFallsBackToTheBaseAddress_data()
    {
        // Whether the cached API URL and the base address answer, which paths each should receive,
        // and whether the shell ends up installed.
        QTest::addColumn<bool>("apiUrlAnswers");
        QTest::addColumn<bool>("baseAnswers");
        QTest::addColumn<QStringList>("sentToApiUrl");
        QTest::addColumn<QStringList>("sentToBase");
        QTest::addColumn<bool>("shell");
        QTest::newRow("cached API URL answers") << true << true << QStringList{kStart, kChannels}
                                                << QStringList() << true;
        QTest::newRow("cached API URL gone") << false << true << QStringList()
                                             << QStringList{kStart, kChannels} << true;
        QTest::newRow("base address refuses too") << false << false << QStringList()
                                                  << QStringList{kStart} << false;
    }
    // The cached configuration's apiUrl points at a second double; with apiUrlAnswers false that
    // double is destroyed, so the first try finds nothing listening there.
    void startFallsBackToTheBaseAddress()
    {
        QFETCH(bool, apiUrlAnswers);
        QFETCH(bool, baseAnswers);
        QFETCH(QStringList, sentToApiUrl);
        QFETCH(QStringList, sentToBase);
        QFETCH(bool, shell);
        QVERIFY(AppDelegate::checkFirstStartOfThisVersion());
        auto cached = std::make_unique<ServiceDouble>();
        QVERIFY(cached->start());
        // Stored without a trailing slash, the way the cached configuration holds it.
        const QString cachedApiUrl = cached->url().toString(QUrl::StripTrailingSlash);
        cached->setAnswer(kStart, ok(startData({{"apiUrl", cachedApiUrl}})));
        cached->setAnswer(kChannels, ok(channels()));
        if (!apiUrlAnswers)
            cached.reset(); // nobody listens there any more
        QVERIFY(ConfigManger::cacheStartAnswer(QJsonObject{{"code", 0}, {"data", startData({{"apiUrl", cachedApiUrl}})}}));
        // A failing envelope at the base address makes the retry fail too, so neither try yields a
        // shell.
        if (!baseAnswers)
            m_service->setAnswer(kStart, ScriptedAnswer::envelope(1, QStringLiteral("服务维护中")));

        AppDelegate::shared()->didFinishLaunchingWithOptions();
        // Waits on the outcome each row expects: the channel list written, or the error shown.
        if (shell)
            QTRY_VERIFY(Interface::readFileFromPath("all_menu.txt").has_value());
        else
            QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:服务维护中"));
        QStringList atApiUrl;
        // A destroyed double contributes no requests; matchKey normalises its paths the same way
        // the main double's paths are compared.
        for (const RecordedRequest& r : cached ? cached->requests() : QList<RecordedRequest>())
            atApiUrl << ServiceDouble::matchKey(r.path);
        QCOMPARE(atApiUrl, sentToApiUrl);
        QCOMPARE(paths(), sentToBase);
        QCOMPARE(mainScreen() != nullptr, shell);
        // The first try's failure shows nothing; only the last answer counts.
        QStringList errors;
        for (const QString& event : Recorded::hud()) {
            if (event.startsWith(QLatin1String("error:")))
                errors << event;
        }
        QCOMPARE(errors, shell ? QStringList() : QStringList{"error:服务维护中"});
        // The retry reuses the first try's parameters, so "isFirst" stays "0" although the first
        // try already happened.
        if (!apiUrlAnswers) // sent once more with the same parameters: "isFirst" as the first try sent it
            QCOMPARE(m_service->requests().first().parameter("isFirst"), QStringLiteral("0"));
        if (shell) // the new answer is cached for this base address
            QVERIFY(!ConfigManger::manger()->dropCacheOfOtherService());
    }

    void updatePrompt_data()
    {
        QTest::addColumn<int>("versionInt");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("tap");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("opened");
        // Both buttons for an optional update; a forced one offers only the second.
        const QStringList both{"稍后更新", "现在更新"};
        // versionInt 20103 equals the app's own version, so no alert appears and tap -1 ends the
        // test early.
        QTest::newRow("same version") << 20103 << false << "https://d.example.com/app" << -1 << QStringList() << false;
        QTest::newRow("newer, later") << 20104 << false << "https://d.example.com/app" << 0 << both << false;
        QTest::newRow("newer, now") << 20104 << false << "https://d.example.com/app" << 1 << both << true;
        QTest::newRow("forced") << 30000 << true << "http://d.example.com/app" << 0 << QStringList{"现在更新"} << true;
        // Neither the file address nor the script address is opened, even after tapping the update
        // button.
        QTest::newRow("not a web address") << 20104 << false << "file:///etc/passwd" << 1 << both << false;
        QTest::newRow("script") << 20104 << true << "javascript:alert(1)" << 0 << QStringList{"现在更新"} << false;
    }
    // update() is called directly with a configuration built from JSON, without launching, so only
    // the prompt logic is exercised.
    void updatePrompt()
    {
        QFETCH(int, versionInt);
        QFETCH(bool, force);
        QFETCH(QString, url);
        QFETCH(int, tap);
        QFETCH(QStringList, buttons);
        QFETCH(bool, opened);
        const AppConfig config = makeRecord<AppConfig>(QJsonObject{
            {"version", QJsonObject{{"versionInt", versionInt}, {"isForce", force}, {"url", url}, {"introduce", "新版本"}}}});
        AppDelegate::shared()->update(config);
        QCOMPARE(Overlays::shared()->alertButtons(), buttons);
        if (tap < 0)
            return;
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("检查更新"));
        // Tapping button 0 of a forced prompt still opens the address for a web address, as the
        // "forced" row expects.
        Overlays::shared()->tapButton(tap);
        QCOMPARE(m_env->opener->opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(m_env->opener->opened.first(), QUrl(url));
    }

    // After launch, start_time is t0; at t0+1799 the foreground sends nothing, at t0+1800 it sends
    // the third request.
    void foregroundStartsAgainAfter1800s()
    {
        launchAndWaitForMain();
        QCOMPARE(m_service->requests().size(), 2);
        m_service->setAnswer(kStart, ok(startData({{"startsReload", true}, {"apiUrl", m_service->url().toString()},
                                                   {"tabMenu", tabMenu({1, 1})}})));
        m_clock->advance(1799);
        AppLifecycle::shared()->enterBackground();
        AppLifecycle::shared()->enterForeground();
        m_clock->advance(1);
        AppLifecycle::shared()->enterBackground();
        AppLifecycle::shared()->enterForeground();
        QVERIFY(m_service->waitForRequests(3));
        // Its answer replaces the configuration, but it neither repeats nor asks for channels.
        QTRY_COMPARE(ConfigManger::manger()->config().tab.size(), 2);
        QTRY_COMPARE(UserDefaults::standard().objectForKey("start_time").toDateTime(), m_clock->now());
        QVERIFY(m_service->settle());
        QCOMPARE(paths(), (QStringList{kStart, kChannels, kStart}));
        QCOMPARE(mainScreen()->tabCount(), 4);
    }

    // With start_time set to now no start request goes out, yet every foreground call shows the
    // forced update alert again: two calls, two alerts, no requests.
    void foregroundOffersForcedUpdateAgain()
    {
        installConfig(startData({{"version", QJsonObject{{"versionInt", 99999}, {"isForce", true}, {"url", "https://x.example.com"}}}}));
        UserDefaults::standard().setObject(m_clock->now(), "start_time");
        AppDelegate::shared()->applicationWillEnterForeground();
        AppDelegate::shared()->applicationWillEnterForeground();
        QCOMPARE(Overlays::shared()->alertCount(), 2);
        QCOMPARE(Overlays::shared()->alertButtons(), QStringList{"现在更新"});
        QCOMPARE(m_service->requests().size(), 0);
    }

    // Entering the background resets the badge from 5 to 0; entering the foreground afterwards
    // leaves the lifecycle as a later test expects it.
    void backgroundClearsBadge()
    {
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        IconBadge::setNumber(5);
        AppLifecycle::shared()->enterBackground();
        QCOMPARE(IconBadge::number(), 0);
        AppLifecycle::shared()->enterForeground();
    }

    void deepLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("index");
        // Tab indexes posted on "js_bridge": home 0, invite 1, guide 2, any other path 3;
        // "invite/home" gives 0, so home is checked first.
        QTest::newRow("home") << "sparrowly://home" << 0;
        QTest::newRow("invite") << "sparrowly://open/invite?x=1" << 1;
        QTest::newRow("guide") << "sparrowly://guide" << 2;
        QTest::newRow("other") << "sparrowly://task" << 3;
        QTest::newRow("invite and home") << "sparrowly://invite/home" << 0;
        // The prefix check is case-sensitive, so capitalised schemes post nothing.
        QTest::newRow("scheme in capitals") << "SPARROWLY://home" << -1; // the text must begin with "sparrowly"
        QTest::newRow("scheme capitalised") << "Sparrowly://invite" << -1;
        QTest::newRow("another scheme") << "wx12345://home" << -1;
        QTest::newRow("web address") << "https://example.com/home" << -1;
    }
    // The lambda captures the local list by reference, so it is disconnected before the function
    // returns; the empty observer gives the name a registered observer, and flushQueuedDeliveries
    // delivers the posts queued by openURL.
    void deepLinks()
    {
        QFETCH(QString, url);
        QFETCH(int, index);
        QVariantList posted;
        connect(NotificationCenter::defaultCenter(), &NotificationCenter::delivered, this,
                [&](const QString& name, const QVariant& object) {
                    if (name == QLatin1String("js_bridge"))
                        posted << object;
                });
        NotificationCenter::defaultCenter()->addObserver("js_bridge", this, [](const QVariant&) {});
        AppDelegate::shared()->openURL(url);
        flushQueuedDeliveries();
        disconnect(NotificationCenter::defaultCenter(), nullptr, this, nullptr);
        QCOMPARE(posted, index < 0 ? QVariantList() : QVariantList{index});
    }

    // With the shell installed, the guide link selects tab 2 on it.
    void deepLinkSelectsTabOfInstalledShell()
    {
        launchAndWaitForMain();
        AppDelegate::shared()->openURL(QStringLiteral("sparrowly://guide"));
        QTRY_COMPARE(mainScreen()->selectedIndex(), 2);
    }

    void remotePushShowsAlertAndSelectsLastTab_data()
    {
        QTest::addColumn<QJsonValue>("alert");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("loggedIn");
        // A text alert shows as is, markup included; a non-text alert shows an empty message.
        QTest::newRow("text") << QJsonValue("新任务上线") << "新任务上线" << true;
        QTest::newRow("not a text") << QJsonValue(QJsonObject{{"body", "x"}}) << "" << true;
        QTest::newRow("logged out") << QJsonValue("<b>新</b>") << "<b>新</b>" << false;
    }
    // The completion handler runs before deliverRemoteNotification returns, with NewData. The tab
    // switch is queued, so the queue is flushed first: logged in selects the last of four tabs
    // (3), logged out leaves tab 0.
    void remotePushShowsAlertAndSelectsLastTab()
    {
        QFETCH(QJsonValue, alert);
        QFETCH(QString, message);
        QFETCH(bool, loggedIn);
        launchAndWaitForMain();
        UserManger::manger()->setAutoLogin(loggedIn);
        int result = -1;
        const QJsonObject push{{"aps", QJsonObject{{"alert", alert}}}};
        PushMessages::shared()->deliverRemoteNotification(push, [&](PushMessages::FetchResult r) { result = r; });
        QCOMPARE(result, int(PushMessages::NewData));
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("通知"));
        QCOMPARE(Overlays::shared()->alertMessage(), message);
        QCOMPARE(Overlays::shared()->alertButtons(), QStringList{"知道了"});
        QCOMPARE(Recorded::handedNotifications(), QList<QJsonObject>{push});
        flushQueuedDeliveries();
        QCOMPARE(mainScreen()->selectedIndex(), loggedIn ? 3 : 0);
    }

    // A flood of notifications: the newest shows, 20 wait behind it and older ones are dropped
    // (each with a log line), as with the push cards; other alerts are left alone.
    void remoteNotificationAlertsAreBounded()
    {
        launchAndWaitForMain();
        // An ordinary alert put up before the flood; notification alerts are shown ahead of it,
        // and it becomes current again after the last tap below.
        ShowAlert({QStringLiteral("其他"), QStringLiteral("not a notification"), {QStringLiteral("好")}, nullptr});
        LogCapture log;
        for (int i = 0; i < 1000; ++i) {
            const QJsonObject push{{"aps", QJsonObject{{"alert", QStringLiteral("第%1条").arg(i)}}}};
            PushMessages::shared()->deliverRemoteNotification(push, {});
        }
        log.stop();
        // The other alert plus the newest notification plus 20 waiting: 22, and 1000 - 21 = 979
        // dropped, each logged once.
        QCOMPARE(Overlays::shared()->alertCount(), 1 + 21);
        QCOMPARE(log.messages().filter("remote notification alert dropped").size(), 1000 - 21);
        // Dismissing shows the kept notifications newest first, from 999 down to 979.
        for (int i = 999; i >= 1000 - 21; --i) {
            QCOMPARE(Overlays::shared()->alertMessage(), QStringLiteral("第%1条").arg(i));
            Overlays::shared()->tapButton(0);
        }
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("其他"));
    }
};

// QTEST_MAIN builds the application object; the startup function from AppFontsAtStart then
// installs the app fonts if it is a QGuiApplication.
QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"

// The settings page: its rows, where each row leads, the repair request and its answers, the
// version check, clearing the web cache and logging out.

#include "SignInFixture.h"

#include "core/Interface.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "platform/UrlOpener.h"
#include "platform/UserDefaults.h"
#include "platform/WebCache.h"
#include "profile/SettingViewController.h"
#include "signin/ForgetPasswordController.h"
#include "ui/BaseWebController.h"

#include <QtTest>

namespace {
// The path of the start request that the repair tests script answers for; the recorded requests
// are looked up under it with a leading slash, as "/" + kStart.
const QString kStart = QStringLiteral("api/app/start");
} // namespace

// Each test starts from a fresh sign-in fixture with a recording URL opener and web cache
// installed as the shared ones, so every test reads only what its own steps recorded.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so the navigation stack and scripted service never
    // carry over from one test to the next.
    std::unique_ptr<SignInFixture> m_fixture;
    // Installed as the shared opener, so the version check's "现在更新" can be seen as the URL it
    // opened.
    std::shared_ptr<RecordingUrlOpener> m_opener;
    // Installed as the shared web cache; its clear count shows whether clearing the cache reached
    // it.
    std::shared_ptr<RecordingWebCache> m_webCache;

    // The settings page pushed on a stack whose root is another screen.
    SettingViewController* openSettings()
    {
        // The first controller becomes the stack's root, so settings sits at depth 2. A test can
        // then tell "nothing was pushed" (the top is still settings) apart from a pop to the root.
        auto* settings = m_fixture->pushOn(new SettingViewController, new SettingViewController);
        settings->setTitle(QStringLiteral("设置"));
        return settings;
    }
    // The top of the shared navigation stack, read after a row is chosen to see which page was
    // pushed.
    static BaseViewController* top()
    {
        return SignInFixture::navigation()->topViewController();
    }
    static int depth() { return int(SignInFixture::navigation()->viewControllers().size()); }

private slots:
    // The shared opener and web cache are installed before any controller is made. The analytics
    // are cleared so that rows can count exactly one event.
    void init()
    {
        m_fixture = std::make_unique<SignInFixture>();
        m_opener = std::make_shared<RecordingUrlOpener>();
        UrlOpener::setShared(m_opener);
        m_webCache = std::make_shared<RecordingWebCache>();
        WebCache::setShared(m_webCache);
        Recorded::clearAnalytics();
    }
    void cleanup() { m_fixture.reset(); }

    // The third section depends on the configured apiUrl: an address on the store build host drops
    // "版本更新". No configuration and an ordinary service address both keep it.
    void rows_data()
    {
        QTest::addColumn<QJsonValue>("apiUrl");
        QTest::addColumn<QStringList>("third");
        const QStringList both{"清除缓存", "版本更新"};
        QTest::newRow("no configuration") << QJsonValue() << both;
        QTest::newRow("service address") << QJsonValue("https://api.example.com/") << both;
        QTest::newRow("store build") << QJsonValue("http://app-store.example.com/") << QStringList{"清除缓存"};
    }
    void rows()
    {
        QFETCH(QJsonValue, apiUrl);
        QFETCH(QStringList, third);
        // Cleared so that an earlier test's configuration cannot leak in. A null apiUrl then
        // leaves no configuration at all.
        ConfigManger::resetForTests();
        if (!apiUrl.isNull())
            installConfig({{"apiUrl", apiUrl}});
        SettingViewController settings;
        settings.loadViewIfNeeded();
        const QList<QStringList> expected{{"修改登录密码"}, {"修复软件"}, third, {"隐私协议", "关于我们"}};
        QCOMPARE(settings.dataSource(), expected);
        // Loading the view logs exactly one analytics event, "me_set".
        QCOMPARE(Recorded::analytics().size(), 1);
        QCOMPARE(Recorded::analytics().first().values.value("eventId").toString(), QStringLiteral("me_set"));
        // Fixed on the first read: a later configuration changes nothing.
        installConfig({{"apiUrl", "http://app-store.example.com/x"}});
        QCOMPARE(settings.dataSource(), expected);
        // The view's rows: disclosure marks on the rows that open a page.
        const QVariantList sections = settings.sections();
        QCOMPARE(sections.size(), 4);
        QCOMPARE(sections[0].toList()[0].toMap().value("disclosure").toBool(), true);
        QCOMPARE(sections[1].toList()[0].toMap().value("disclosure").toBool(), false);
        QCOMPARE(sections[3].toList()[1].toMap().value("disclosure").toBool(), true);
    }

    void pagesOpened_data()
    {
        QTest::addColumn<QJsonObject>("h5Url");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        const QJsonObject h5{{"regProtocol", "https://h5.example.com/protocol"},
                             {"about", "https://h5.example.com/about?v="}};
        QTest::newRow("privacy") << h5 << 3 << 0 << "https://h5.example.com/protocol" << "隐私协议";
        QTest::newRow("about: cut, then the short version")
            << h5 << 3 << 1 << "https://h5.example.com/about?2.1.3" << "";
        QTest::newRow("about of two characters") << QJsonObject{{"about", "ab"}} << 3 << 1 << "2.1.3" << "";
        QTest::newRow("about of one character opens nothing") << QJsonObject{{"about", "a"}} << 3 << 1 << "" << "";
        QTest::newRow("no about opens nothing") << QJsonObject{} << 3 << 1 << "" << "";
        QTest::newRow("no privacy address opens nothing") << QJsonObject{} << 3 << 0 << "" << "";
        QTest::newRow("outside the rows") << h5 << 4 << 0 << "" << "";
    }
    void pagesOpened()
    {
        QFETCH(QJsonObject, h5Url);
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, url);
        QFETCH(QString, title);
        installConfig({{"h5Url", h5Url}});
        SettingViewController* settings = openSettings();
        settings->didSelectRow(section, row);
        // An empty expected URL means no page may be pushed, so the settings page must still be on
        // top.
        if (url.isEmpty()) {
            QCOMPARE(top(), settings);
            return;
        }
        auto* page = qobject_cast<BaseWebController*>(top());
        QVERIFY(page);
        QCOMPARE(page->url(), url);
        QCOMPARE(page->title(), title);
    }

    void passwordChange()
    {
        SettingViewController* settings = openSettings();
        // Row (0, 0) pushes the password page in its modify mode, titled "修改密码" rather than the
        // page's sign-in wording.
        settings->didSelectRow(0, 0);
        auto* change = qobject_cast<ForgetPasswordController*>(top());
        QVERIFY(change);
        QVERIFY(change->isModify());
        QCOMPARE(change->title(), QStringLiteral("修改密码"));
    }

    void repairCancelledSendsNothing()
    {
        // isFirst is set to false first, so the checks below can show that cancelling neither
        // flips it nor writes start_time.
        UserDefaults::standard().setObject(false, QStringLiteral("isFirst"));
        SettingViewController* settings = openSettings();
        settings->didSelectRow(1, 0);
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("修复软件"));
        QCOMPARE(Overlays::shared()->alertMessage(), QStringLiteral("此功能仅用于无法分享或类似问题时使用"));
        QCOMPARE(Overlays::shared()->alertButtons(), (QStringList{"取消", "确认修复"}));
        Overlays::shared()->tapButton(0);
        // Delivers any queued work from the tap before the test checks that no request went out.
        QCoreApplication::sendPostedEvents();
        QVERIFY(m_fixture->service->requests().isEmpty());
        QCOMPARE(UserDefaults::standard().boolForKey(QStringLiteral("isFirst")), false);
        QVERIFY(!UserDefaults::standard().objectForKey(QStringLiteral("start_time")).isValid());
    }

    void repairAnswers_data()
    {
        // 0 scripts an accepted answer with new configuration, a positive code a refusal envelope,
        // and -1 an HTTP 502 with no answer body.
        QTest::addColumn<int>("code");     // -1: no answer
        QTest::addColumn<QString>("hud");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("accepted") << 0 << "success:已自动修复,请尝试分享" << true;
        QTest::newRow("refused") << 3 << "error:维护中" << false;
        QTest::newRow("no answer") << -1 << "error:当前网络不稳定，请稍后重试！" << false;
    }
    void repairAnswers()
    {
        QFETCH(int, code);
        QFETCH(QString, hud);
        QFETCH(bool, replaced);
        // A known access token, so the request's "token" parameter can be checked against it.
        UserDefaults::standard().setObject(QStringLiteral("TOKEN-9"), QStringLiteral("access_token"));
        const QString oldApi = ConfigManger::manger()->config().apiUrl;
        // The answer keeps the current apiUrl, so an accepted answer changes only the h5Url
        // "about" entry. That entry is how replacement is detected below.
        const QJsonObject data{{"apiUrl", oldApi}, {"h5Url", QJsonObject{{"about", "https://new.example.com/a?"}}}};
        if (code == 0)
            m_fixture->service->setAnswer(kStart, ScriptedAnswer::json(QJsonObject{{"code", 0}, {"data", data}}));
        else if (code > 0)
            m_fixture->service->setAnswer(kStart, ScriptedAnswer::envelope(code, QStringLiteral("维护中")));
        else
            m_fixture->service->setAnswer(kStart, ScriptedAnswer::httpError(502));

        SettingViewController* settings = openSettings();
        settings->didSelectRow(1, 0);
        // Button 1 is "确认修复". The request answers asynchronously, so the test waits up to five
        // seconds for the first HUD event.
        Overlays::shared()->tapButton(1);
        QVERIFY(QTest::qWaitFor([] { return !Recorded::hud().isEmpty(); }, 5000));
        QCOMPARE(Recorded::lastHudEvent(), hud);

        const QList<RecordedRequest> sent = m_fixture->service->requestsTo("/" + kStart);
        QCOMPARE(sent.size(), 1);
        const RecordedRequest& request = sent.first();
        QCOMPARE(request.parameter("platform"), QStringLiteral("1"));
        QCOMPARE(request.parameter("isFirst"), QStringLiteral("0"));
        QCOMPARE(request.parameter("token"), QStringLiteral("TOKEN-9"));
        for (const char* key : {"version", "OSVersion", "dtu", "network"})
            QVERIFY2(request.hasParameter(key), key);
        // isFirst becomes true whatever the answer, even with none.
        QCOMPARE(UserDefaults::standard().boolForKey(QStringLiteral("isFirst")), true);
        // "start_time" is renewed for any answer, never without one.
        QCOMPARE(UserDefaults::standard().objectForKey(QStringLiteral("start_time")).isValid(), code >= 0);
        // Only an accepted answer writes config_file and brings in the new "about" entry.
        QCOMPARE(Interface::readFileFromPath(QStringLiteral("config_file")).has_value(), replaced);
        QCOMPARE(AppConfig::entry(ConfigManger::manger()->config().h5Url, "about").isNull(), !replaced);
        QCOMPARE(top(), settings);
    }

    void versionCheck_data()
    {
        // The rows treat 20103 as the running version, so 20000 is older and 20104 newer. A newer
        // version shows an alert instead of a HUD, and "isForce" leaves out "稍后更新".
        QTest::addColumn<QJsonValue>("version");
        QTest::addColumn<QString>("hud");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("no configuration") << QJsonValue() << "error:当前网络不稳定，请稍后重试！" << QStringList();
        QTest::newRow("same version")
            << QJsonValue(QJsonObject{{"versionInt", 20103}}) << "success:已经最新版本" << QStringList();
        QTest::newRow("older version")
            << QJsonValue(QJsonObject{{"versionInt", 20000}}) << "success:已经最新版本" << QStringList();
        QTest::newRow("newer")
            << QJsonValue(QJsonObject{{"versionInt", 20104}, {"url", "https://d.example.com/app"}})
            << "" << QStringList{"稍后更新", "现在更新"};
        QTest::newRow("forced")
            << QJsonValue(QJsonObject{{"versionInt", 20104}, {"isForce", true}, {"url", "https://d.example.com/app"}})
            << "" << QStringList{"现在更新"};
    }
    void versionCheck()
    {
        QFETCH(QJsonValue, version);
        QFETCH(QString, hud);
        QFETCH(QStringList, buttons);
        ConfigManger::resetForTests();
        if (!version.isNull())
            installConfig({{"version", version}});
        SettingViewController settings;
        // With only "version" configured there is no apiUrl, so both third-section rows exist and
        // (2, 1) is "版本更新".
        settings.didSelectRow(2, 1);
        QCOMPARE(Recorded::lastHudEvent(), hud);
        QCOMPARE(Overlays::shared()->alertButtons(), buttons);
        if (buttons.isEmpty())
            return;
        QCOMPARE(Overlays::shared()->alertTitle(), QStringLiteral("检查更新"));
        // The last button is "现在更新" in both the optional and the forced alert; it opens the
        // configured download URL through the shared opener.
        Overlays::shared()->tapButton(int(buttons.size()) - 1);
        QCOMPARE(m_opener->opened, QList<QUrl>{QUrl("https://d.example.com/app")});
    }

    void cleanCacheClearsOnlyTheWebCache()
    {
        // A manual clock steps the delayed HUD changes: the spinner shows at once, the dismiss
        // comes 1.0 s later, and the success message follows after 0.5 s more.
        auto clock = ManualClock::install();
        SettingViewController* settings = openSettings();
        settings->didSelectRow(2, 0);
        QCOMPARE(m_webCache->cleared, 1);
        QCOMPARE(Recorded::hud(), QStringList{"spinner"});
        clock->advance(1.0);
        QCOMPARE(Recorded::hud(), (QStringList{"spinner", "dismiss"}));
        clock->advance(0.5);
        QCOMPARE(Recorded::hud(), (QStringList{"spinner", "dismiss", "success:清除缓存成功"}));
    }

    // Logging off marks the user as exited and pops the stack from depth 2 back to its root.
    void logOffPopsToTheRoot()
    {
        SettingViewController* settings = openSettings();
        QVERIFY(!UserManger::manger()->isExit());
        QCOMPARE(depth(), 2);
        settings->logOff();
        QVERIFY(UserManger::manger()->isExit());
        QCOMPARE(depth(), 1);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"

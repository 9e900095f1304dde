// The page commands in a real web view: the sandbox's mission page loads offscreen in the task
// page, a tapped command link reaches its action (down to the credited share), and the same
// links in a sub-frame or on a page of another origin do nothing.

#include "Recorded.h"
#include "QmlWindowFixture.h"
#include "SandboxServer.h"
#include "SandboxShares.h"
#include "TestSupport.h"

#include "content/ShareManger.h"
#include "content/ShareSheet.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "platform/Pasteboard.h"
#include "ShareSdkFake.h"
#include "task/TaskDetailViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QJsonDocument>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
// Keeps every text the page copies.
struct RecordingPasteboard : Pasteboard
{
    void setString(const QString& text) override { texts.append(text); }
    QString string() const override { return texts.isEmpty() ? QString() : texts.last(); }
    QStringList texts;
};

// The app's state for one test, with the sandbox it talks to.
struct PageState
{
    TestEnvironment env;
    SandboxServer sandbox;
    SandboxServer elsewhere; // the same pages on another port: another origin
};

// How long to wait for what goes through the web engine's own processes, which answer late on a
// loaded machine.
constexpr int kEngineMs = 20000;

const char* kClick = "(function() { var a = document.querySelector('a[href*=\"%1\"]');"
                     " if (!a) return false; a.click(); return true; })()";
} // namespace

class TestWebEngineCommands : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;
    std::shared_ptr<PageState> state;
    std::shared_ptr<RecordingPasteboard> pasteboard;
    TaskDetailViewController* page = nullptr;

    // Runs a script in the page and waits for its result.
    QVariant script(const QString& source)
    {
        QVariant result;
        bool done = false;
        page->evaluateJavaScript(source, [&](const QVariant& r) {
            result = r;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, kEngineMs))
            return QStringLiteral("no answer");
        return result;
    }
    bool waitForPage(const QString& title)
    {
        return QTest::qWaitFor([&] { return page->title() == title && page->progress() >= 1.0; }, kEngineMs);
    }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }

    void init()
    {
        state = std::make_shared<PageState>();
        QVERIFY(state->sandbox.listen(0));
        QVERIFY(state->elsewhere.listen(0));
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(state->sandbox.baseUrl()));
        // A member of the sandbox, signed in.
        SandboxRequest login;
        login.method = "POST";
        login.path = QStringLiteral("api/member/login");
        login.params = {{"telephone", "13800000000"}, {"password", "123456"}};
        const QJsonObject answer = QJsonDocument::fromJson(state->sandbox.handle(login).body).object();
        QVERIFY(Interface::writeFile(answer, QStringLiteral("usr.txt")));
        UserManger::manger()->setAutoLogin(true);
        ConfigManger::manger()->setConfig(makeRecord<AppConfig>(
            QJsonObject{{"missionUrl", state->sandbox.baseText() + "/h5/task.html"}, {"apiUrl", state->sandbox.baseText()}}));
        pasteboard = std::make_shared<RecordingPasteboard>();
        Pasteboard::install(pasteboard);

        qml.open(state, QUrl(QStringLiteral("qrc:/Yarrowlet/ui/AppWindow.qml")));
        QVERIFY(qml.window());
        page = new TaskDetailViewController;
        WindowPresenter::shared()->setRootViewController(new BaseNavigationController(page));
        QVERIFY2(waitForPage(QStringLiteral("任务大厅")), qPrintable(page->pageUrl().toString()));
        QCOMPARE(page->pageUrl().fragment(), UserManger::manger()->user().token);
    }

    void cleanup()
    {
        qml.close();
        // The state goes now, not when the next test's replaces it: that would reset the next
        // test's app state after it was set up.
        state.reset();
        page = nullptr;
        Pasteboard::install(nullptr);
        ShareSdks::reset();
        ShareManger::resetForTests();
        const QStringList problems = QmlWindowFixture::qmlProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void tappedLinksRunTheirCommands()
    {
        QCOMPARE(script(QString::fromLatin1(kClick).arg("target=Pasteboard")), QVariant(true));
        QTRY_COMPARE_WITH_TIMEOUT(pasteboard->texts, QStringList{"yarrowlet_service"}, kEngineMs);
        // The command did not load: the mission page is still shown.
        QCOMPARE(page->pageUrl().path(), QStringLiteral("/h5/task.html"));

        // A mission share: the poster from the sandbox, the panel, QQ, the credited report.
        FakeShareSdks sdks = FakeShareSdks::install();
        ShareManger::manger()->registerShareManger();
        QCOMPARE(script(QString::fromLatin1(kClick).arg("target=ShareUrl")), QVariant(true));
        ShareSheet* sheet = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((sheet = Overlays::shared()->popups().isEmpty()
                                              ? nullptr
                                              : qobject_cast<ShareSheet*>(Overlays::shared()->popups().last())),
                                 kEngineMs);
        sheet->chooseItem(1); // QQ
        QTRY_COMPARE_WITH_TIMEOUT(state->sandbox.shares()->shares().size(), 1, kEngineMs);
        const SandboxShare credited = state->sandbox.shares()->shares().first();
        QCOMPARE(credited.path, QStringLiteral("api/mission/addMissionShare"));
        QCOMPARE(credited.itemId, QStringLiteral("301"));
        QCOMPARE(credited.platform, 1);
    }

    void subFramesAndOtherOriginsSendNothing()
    {
        LogCapture log;
        // A sub-frame of the page's own origin.
        QVERIFY(script(QStringLiteral(
                           "var f = document.createElement('iframe'); f.id = 'inner';"
                           "f.src = '/h5/app_ok.html'; document.body.appendChild(f); true"))
                    .toBool());
        QTRY_VERIFY_WITH_TIMEOUT(script(QStringLiteral("(function(){ var d = document.getElementById('inner').contentDocument;"
                                                       " return !!(d && d.querySelector('a')); })()"))
                                     .toBool(),
                                 kEngineMs);
        QVERIFY(script(QStringLiteral("(function(){ var d = document.getElementById('inner').contentDocument;"
                                      " var a = d.createElement('a'); a.href = '/h5/task?target=Pasteboard&value=frame';"
                                      " d.body.appendChild(a); a.click(); return true; })()"))
                    .toBool());
        QTRY_COMPARE_WITH_TIMEOUT(log.messages().filter(QStringLiteral("page command ignored")).size(), 1, kEngineMs);

        // The same pages on another port.
        QVERIFY(page->loadPage(QUrl(state->elsewhere.baseText() + "/h5/task.html")));
        const QString there = QStringLiteral("%1 complete").arg(state->elsewhere.port());
        QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("location.port + ' ' + document.readyState")).toString(),
                                  there, kEngineMs);
        QTRY_COMPARE_WITH_TIMEOUT(page->pageUrl().port(), int(state->elsewhere.port()), kEngineMs);
        QCOMPARE(script(QString::fromLatin1(kClick).arg("target=Pasteboard")), QVariant(true));
        QTRY_COMPARE_WITH_TIMEOUT(log.messages().filter(QStringLiteral("page command ignored")).size(), 2, kEngineMs);
        log.stop();
        QVERIFY(pasteboard->texts.isEmpty());
    }
};

QML_WINDOW_TEST_MAIN(TestWebEngineCommands)
#include "tst_webengine_commands.moc"

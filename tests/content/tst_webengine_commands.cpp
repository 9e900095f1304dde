// The page commands in a real web view: the sandbox's mission page loads offscreen in the task
// page, a tapped command link reaches its action (down to the credited share or the sign-in
// card), and the same links in a sub-frame, on a page of another origin or in a frame of another
// origin aimed at the whole page do nothing.

#include "Recorded.h"
#include "QmlWindowFixture.h"
#include "SandboxServer.h"
#include "SandboxShares.h"
#include "TestSupport.h"

#include "content/ItemDetailViewController.h"
#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "member/YarroSiginAlertView.h"
#include "SandboxArticles.h"
#include "platform/Pasteboard.h"
#include "ShareSdkFake.h"
#include "task/TaskDetailViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QQuickWindow>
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

// The web view's item in the window's scene.
QQuickItem* webViewItem(QQuickItem* item)
{
    return QmlWindowFixture::findItem(item, [](QQuickItem* candidate) {
        return QByteArray(candidate->metaObject()->className()).contains("WebEngineView");
    });
}

// How many pixels of the picture are within a few steps of `colour`.
int pixelsNear(const QImage& picture, QColor colour)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qRed(line[x]) - colour.red()) <= 6 && std::abs(qGreen(line[x]) - colour.green()) <= 6
                && std::abs(qBlue(line[x]) - colour.blue()) <= 6)
                ++count;
        }
    }
    return count;
}
} // namespace

class TestWebEngineCommands : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;
    std::shared_ptr<PageState> state;
    std::shared_ptr<RecordingPasteboard> pasteboard;
    WebCommandController* page = nullptr;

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
    // Taps the window where the page's point (in CSS pixels of the main frame's viewport) is
    // shown, with the mouse, as a person would.
    void tapPage(const QPointF& point)
    {
        QQuickItem* web = webViewItem(qml.window()->contentItem());
        QVERIFY(web);
        QTest::mouseClick(qml.window(), Qt::LeftButton, Qt::NoModifier, web->mapToScene(point).toPoint());
    }
    // The centre of the element `selector` picks, scrolled into view first.
    QPointF centreOf(const QString& selector)
    {
        const QVariantList at = script(QStringLiteral("(function() { var e = document.querySelector('%1');"
                                                      " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
                                                      " return [r.left + r.width / 2, r.top + r.height / 2, r.top]; })()")
                                           .arg(selector))
                                        .toList();
        return at.size() == 3 ? QPointF(at.at(0).toDouble(), at.at(1).toDouble()) : QPointF(-1, -1);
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
        installConfig(
            QJsonObject{{"missionUrl", state->sandbox.baseText() + "/h5/task.html"}, {"apiUrl", state->sandbox.baseText()}});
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
        ShareManger::resetForTests();
        QVERIFY_NO_QML_PROBLEMS();
    }

    // A page taller than the view draws no scroll bar down its right edge, as on the phone.
    void tallPagesDrawNoScrollBars()
    {
        QVERIFY(script(QStringLiteral("document.documentElement.style.background = '#ffffff';"
                                      "document.body.innerHTML = ''; document.body.style.background = '#ffffff';"
                                      "document.body.style.height = '5000px';"
                                      "window.scrollTo(0, 1000); true"))
                    .toBool());
        QQuickItem* web = webViewItem(qml.window()->contentItem());
        QVERIFY(web);
        const QRectF edge = web->mapRectToScene(QRectF(web->width() - 20, 40, 20, web->height() - 80));
        const auto edgeIsWhite = [&] {
            const QImage shot = qml.window()->grabWindow().copy(edge.toRect());
            return !shot.isNull() && pixelsNear(shot, Qt::white) == shot.width() * shot.height();
        };
        // The page has been painted white: its middle shows it first.
        QTRY_VERIFY_WITH_TIMEOUT(pixelsNear(qml.window()->grabWindow().copy(web->mapRectToScene(
                                                QRectF(web->width() / 2 - 10, web->height() / 2 - 10, 20, 20))
                                                                                .toRect()),
                                            Qt::white) == 400,
                                 kEngineMs);
        QTest::qWait(300); // a scroll bar would be painted with the same frame
        QVERIFY(edgeIsWhite());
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

    // An article page embedding a frame from 127.0.0.2 whose links aim command URLs at the whole
    // page (target="_top"): the engine reports them as navigations of the main frame, of the
    // opened page. None runs; the page's own links still do.
    void aForeignFrameAimingAtThePageRunsNothing()
    {
        const QJsonObject article = state->sandbox.articles()->article(QStringLiteral("15"));
        QVERIFY(!article.isEmpty());
        page = new ItemDetailViewController(makeRecord<Home>(article));
        WindowPresenter::shared()->setRootViewController(new BaseNavigationController(page));
        // The window's load event waits for the frame.
        QTRY_COMPARE_WITH_TIMEOUT(script(QStringLiteral("location.pathname + ' ' + document.readyState")).toString(),
                                  QStringLiteral("/h5/article_15.html complete"), kEngineMs);
        QVERIFY(!state->sandbox.requests(QStringLiteral("h5/partner.html")).isEmpty());
        Recorded::resetHud();

        LogCapture log;
        const auto refused = [&] { return log.messages().filter(QStringLiteral("not started by the opened page")).size(); };
        const auto ran = [&] {
            return !pasteboard->texts.isEmpty() || !Overlays::shared()->alertMessage().isEmpty()
                   || !Recorded::hud().isEmpty() || !UserManger::manger()->isAutoLogin();
        };
        const QPointF frame = centreOf(QStringLiteral("#partner"));
        const double frameTop = script(QStringLiteral("document.querySelector('#partner').getBoundingClientRect().top")).toDouble();
        // The frame's links, 50 px apart from 30 px down: Alert, Pasteboard, downloadImage, Login,
        // then Pasteboard on the opened page's own address.
        for (int link = 0; link < 5; ++link) {
            const QPointF at(frame.x(), frameTop + 1 + 30 + 50 * link + 20);
            // A tap lands once the frame is drawn and hit-tested; until then it reaches nothing.
            const int before = refused();
            QVERIFY2(QTest::qWaitFor([&] {
                         tapPage(at);
                         return QTest::qWaitFor([&] { return refused() > before || ran(); }, 1500);
                     }, kEngineMs),
                     qPrintable(QStringLiteral("link %1 never reached the app").arg(link)));
            flushQueuedDeliveries();
            QVERIFY2(!ran(), qPrintable(QStringLiteral("link %1 ran its command").arg(link)));
        }
        QVERIFY(pasteboard->texts.isEmpty());
        QVERIFY(Overlays::shared()->alertMessage().isEmpty());
        QVERIFY(Recorded::hud().isEmpty()); // no image download began
        QVERIFY(UserManger::manger()->isAutoLogin());
        QCOMPARE(page->pageUrl().path(), QStringLiteral("/h5/article_15.html"));

        // The page's own links, tapped the same way.
        tapPage(centreOf(QStringLiteral("a[href*=\"value=own_page\"]")));
        QTRY_COMPARE_WITH_TIMEOUT(pasteboard->texts, QStringList{"own_page"}, kEngineMs);
        tapPage(centreOf(QStringLiteral("a[href*=\"target=Alert\"]")));
        QTRY_COMPARE_WITH_TIMEOUT(Overlays::shared()->alertMessage(), QStringLiteral("本页的命令"), kEngineMs);
        log.stop();
    }

    // "每日签到" on the mission page: the sandbox credits the day's sign-in and the reward card
    // is drawn over the window with its amount.
    void signInShowsTheRewardCard()
    {
        const QColor amountRed(223, 60, 85);
        const int redBefore = pixelsNear(qml.window()->grabWindow(), amountRed);
        QCOMPARE(script(QString::fromLatin1(kClick).arg("value=me_check")), QVariant(true));
        YarroSiginAlertView* card = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((card = Overlays::shared()->popups().isEmpty()
                                             ? nullptr
                                             : qobject_cast<YarroSiginAlertView*>(Overlays::shared()->popups().last())),
                                 kEngineMs);
        QCOMPARE(card->money(), QStringLiteral("0.15"));
        // The amount's red, large enough to count, is on screen once the card has come in.
        QTRY_VERIFY_WITH_TIMEOUT(pixelsNear(qml.window()->grabWindow(), amountRed) > redBefore + 150, kEngineMs);
    }
};

QML_WINDOW_TEST_MAIN(TestWebEngineCommands)
#include "tst_webengine_commands.moc"

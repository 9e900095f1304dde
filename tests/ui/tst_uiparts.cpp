/*
 * Tests the UI parts without showing a screen. It covers flow-layout packing, the web controller's
 * load and origin rules, its title, back and close items and script callbacks, the swipe-back
 * gesture rule, wheel and drag pull-to-refresh, Frame geometry helpers, a cell's search for its
 * screen, and the screen registry. PlainScreen is the simplest concrete screen, used as a root and
 * as an ancestor. pushedWebPage stacks a web controller above it so that back and close can be
 * seen through the stack's depth. Each data-driven test reads its rows from the matching _data
 * slot through QFETCH.
 */
#include "TestSupport.h"

#include "ui/BaseCCFlowLayout.h"
#include "ui/BaseCell.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/Frame.h"
#include "ui/ScreenRegistry.h"
#include "ui/SwipeBackRule.h"
#include "ui/WheelPull.h"
#include "ui/WindowPresenter.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

// The smallest concrete BaseViewController: it only supplies the view URL that the base class
// requires.
class PlainScreen : public BaseViewController
{
    Q_OBJECT
public:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/none.qml")); }
};

using Rects = QList<QRectF>;

// A mouse-wheel turn over a web page: at its top or not, in eighths of a degree.
struct WheelTurn
{
    bool atTop;
    // The angle follows the rows below: 120 is one notch and adds 30 pt, so pulled is the sum of
    // angles divided by 4; a negative angle is a turn down and 0 is sideways.
    double angle;
};
using WheelTurns = QList<WheelTurn>;
// Registering the list type lets WheelTurns be a QTest data column.
Q_DECLARE_METATYPE(WheelTurns)

class TestUiParts : public AppStateTest
{
    Q_OBJECT

    // A web page pushed over a root screen on a shown stack.
    BaseWebController* pushedWebPage(const QString& url, BaseNavigationController** stack)
    {
        // The stack is parented to the test object and so is deleted with it; the web controller
        // is owned by the stack once pushed.
        auto* nav = new BaseNavigationController(new PlainScreen, this);
        // Marking the stack as appearing gives the "shown stack" that back and close are tested
        // on.
        nav->stackWillAppear(false);
        auto* web = new BaseWebController(url);
        // After the push the depth is 2, root and web page, which the back and close tests count
        // down from.
        nav->pushViewController(web, true);
        *stack = nav;
        return web;
    }

private slots:
    // Each frame after the first moves to just right of the packed previous one, at floor(previous
    // right) + 1, keeping its y. It moves only when it then ends strictly inside contentWidth;
    // otherwise it stays where it was. For example 202 + 100 = 302 fits, but the fourth frame
    // would end at 303 + 100 = 403, so it stays.
    void flowLayoutPacksLeft_data()
    {
        QTest::addColumn<Rects>("frames");
        QTest::addColumn<double>("contentWidth");
        QTest::addColumn<Rects>("packed");
        QTest::newRow("three fit, fourth stays")
            << Rects{{0, 0, 100, 50}, {110, 0, 100, 50}, {220, 0, 100, 50}, {0, 60, 100, 50}}
            << 320.0
            << Rects{{0, 0, 100, 50}, {101, 0, 100, 50}, {202, 0, 100, 50}, {0, 60, 100, 50}};
        QTest::newRow("right edge cut to whole")
            << Rects{{0, 0, 100.7, 50}, {120, 0, 50, 50}} << 320.0
            << Rects{{0, 0, 100.7, 50}, {101, 0, 50, 50}};
        // Moved to 101, the second frame would end at 101 + 219 = 320, equal to the width and so
        // not strictly inside.
        QTest::newRow("exact fit is not inside")
            << Rects{{0, 0, 100, 50}, {150, 0, 219, 50}} << 320.0
            << Rects{{0, 0, 100, 50}, {150, 0, 219, 50}};
        QTest::newRow("new row moves up beside, keeping its y")
            << Rects{{0, 0, 100, 50}, {0, 60, 100, 50}} << 320.0
            << Rects{{0, 0, 100, 50}, {101, 60, 100, 50}};
        QTest::newRow("one element unchanged") << Rects{{5, 5, 10, 10}} << 320.0
                                               << Rects{{5, 5, 10, 10}};
        QTest::newRow("none") << Rects{} << 320.0 << Rects{};
    }
    void flowLayoutPacksLeft()
    {
        QFETCH(Rects, frames);
        QFETCH(double, contentWidth);
        QFETCH(Rects, packed);
        QCOMPARE(BaseCCFlowLayout::layoutAttributesForElementsInRect(frames, contentWidth), packed);
    }

    // Only http and https URLs with a host, and about:blank, are expected to load; every other
    // scheme is refused.
    void loadPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loads");
        QTest::newRow("https") << "https://m.example.com/a.html" << true;
        QTest::newRow("http") << "http://127.0.0.1:8080/task" << true;
        // The scheme is matched without regard to case.
        QTest::newRow("HTTP upper case") << "HTTP://example.com/" << true;
        QTest::newRow("blank") << "about:blank" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("qrc") << "qrc:/Yarrowlet/ui/AppWindow.qml" << false;
        QTest::newRow("app scheme") << "weixin://app" << false;
        // A web scheme without a host is still refused.
        QTest::newRow("http without host") << "http:/path" << false;
    }
    void loadPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, loads);
        QCOMPARE(BaseWebController::shouldLoad(QUrl(url), true), loads);
        // The second argument does not change the answer for any of these URLs.
        QCOMPARE(BaseWebController::shouldLoad(QUrl(url), false), loads);
        BaseWebController web(url);
        web.load();
        // A refused URL leaves requestUrl empty, so load() never asks for it.
        QCOMPARE(web.requestUrl().isEmpty(), !loads);
    }

    // A page is honoured only in the main frame, and only if its scheme, host and port match the
    // opened URL. The host is compared without case, a port left out counts as the scheme's
    // default, and the path and fragment are ignored. A missing page, or an opened URL that is not
    // a web URL, is never honoured.
    void ownOriginMainFrame_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("honoured");
        const QString task = QStringLiteral("https://m.example.com/task#token");
        QTest::newRow("own page, main frame") << task << "https://m.example.com/task/2" << true << true;
        QTest::newRow("host case and default port") << task << "https://M.EXAMPLE.com:443/x" << true << true;
        QTest::newRow("own page, sub frame") << task << "https://m.example.com/task/2" << false << false;
        QTest::newRow("foreign host") << task << "https://evil.example.net/x" << true << false;
        // The host must match whole, so a host that merely starts with the opened one fails.
        QTest::newRow("look-alike host") << task << "https://m.example.com.evil.net/" << true << false;
        QTest::newRow("other port") << task << "https://m.example.com:8443/task" << true << false;
        QTest::newRow("other scheme") << task << "http://m.example.com/task" << true << false;
        QTest::newRow("file page") << task << "file://m.example.com/x" << true << false;
        QTest::newRow("no page yet") << task << "" << true << false;
        QTest::newRow("loopback, same port") << "http://127.0.0.1:4100/h5/task.html"
                                             << "http://127.0.0.1:4100/h5/other.html" << true << true;
        QTest::newRow("loopback, other port") << "http://127.0.0.1:4100/h5/task.html"
                                              << "http://127.0.0.1:4101/h5/task.html" << true << false;
        QTest::newRow("opened a non-web URL") << "file:///tmp/task.html" << "file:///tmp/task.html" << true << false;
    }
    void ownOriginMainFrame()
    {
        QFETCH(QString, opened);
        QFETCH(QString, page);
        QFETCH(bool, mainFrame);
        QFETCH(bool, honoured);
        BaseWebController web(opened);
        QCOMPARE(web.isOwnOriginMainFrame(QUrl(page), mainFrame), honoured);
    }

    // The hook records a command URL only when the current page is own-origin and in the main
    // frame. It refuses the load in every case, so a command never navigates.
    void subclassHookCanRefuseACommand()
    {
        struct CommandPage : BaseWebController
        {
            using BaseWebController::BaseWebController;
            QList<QUrl> commands;
            bool shouldStartLoad(const QUrl& url, NavigationType, bool mainFrame) override
            {
                if (!url.toString().contains(QStringLiteral("task?target=")))
                    return true;
                if (isOwnOriginMainFrame(pageUrl(), mainFrame))
                    commands.append(url);
                return false;
            }
        } page(QStringLiteral("https://m.example.com/task"));
        // This sets the pageUrl that the hook checks; before it there is no page, and no command
        // would be recorded.
        page.pageStateChanged(QUrl(QStringLiteral("https://m.example.com/task")), false);
        const QUrl command(QStringLiteral("https://m.example.com/task?target=Login"));
        const int link = BaseWebController::LinkClickedNavigation;
        QVERIFY(!page.acceptNavigation(command, link, true));
        QVERIFY(!page.acceptNavigation(command, link, false)); // refused, not run
        // Only the main-frame request was recorded; the sub-frame one was refused without being
        // recorded.
        QCOMPARE(page.commands, QList<QUrl>{command});
        QVERIFY(page.acceptNavigation(QUrl(QStringLiteral("https://m.example.com/b")), link, true));
        // This is refused although the hook returns true for it, so acceptNavigation also applies
        // its own load rule.
        QVERIFY(!page.acceptNavigation(QUrl(QStringLiteral("file:///x")), link, true));
    }

    // The page's title is used only while no title has been set, but a failed load always takes
    // the document title.
    void webTitleComesFromThePageUnlessSet()
    {
        BaseWebController untitled(QStringLiteral("https://m.example.com/"));
        untitled.webViewDidFinishLoad(QStringLiteral("文章"));
        QCOMPARE(untitled.title(), QStringLiteral("文章"));

        BaseWebController titled(QStringLiteral("https://m.example.com/"));
        titled.setTitle(QStringLiteral("任务"));
        titled.webViewDidFinishLoad(QStringLiteral("页面"));
        QCOMPARE(titled.title(), QStringLiteral("任务"));
        // A failed load takes the document title whatever was set, even an empty one.
        titled.webViewDidFailLoad(QStringLiteral(""));
        QCOMPARE(titled.title(), QStringLiteral(""));
        // An empty title is kept as an empty string, not turned into a null one.
        QVERIFY(!titled.title().isNull());
    }

    void webBackGoesThroughHistoryThenPops()
    {
        BaseNavigationController* nav = nullptr;
        BaseWebController* web = pushedWebPage(QStringLiteral("https://m.example.com/a"), &nav);
        // Being pushed shows the progress bar; no left item is shown until a page has finished
        // loading with history behind it.
        QVERIFY(web->progressShown());
        QVERIFY(web->leftTextItem().isEmpty());
        QSignalSpy back(web, &BaseWebController::goBackRequested);

        // Two links deep: back goes one page back, and "关闭" is on the bar from now on.
        web->pageStateChanged(QUrl(QStringLiteral("https://m.example.com/c")), true);
        web->webViewDidFinishLoad(QStringLiteral("c"));
        QCOMPARE(web->leftTextItem(), QStringLiteral("关闭"));
        web->backItemTapped();
        QCOMPARE(back.count(), 1);
        QCOMPARE(nav->depth(), 2);

        // On the first page the back item pops the screen; "关闭" stayed.
        web->pageStateChanged(QUrl(QStringLiteral("https://m.example.com/a")), false);
        web->webViewDidFinishLoad(QStringLiteral("a"));
        // Once shown, the left item is not removed when the history is back to the first page.
        QCOMPARE(web->leftTextItem(), QStringLiteral("关闭"));
        web->backItemTapped();
        QCOMPARE(back.count(), 1);
        QCOMPARE(nav->depth(), 1);
        // Popping the web page hides its progress bar.
        QVERIFY(!web->progressShown());
    }

    void webCloseLeavesWhateverTheHistory()
    {
        BaseNavigationController* nav = nullptr;
        BaseWebController* web = pushedWebPage(QStringLiteral("https://m.example.com/a"), &nav);
        web->pageStateChanged(QUrl(QStringLiteral("https://m.example.com/c")), true);
        // The left item pops the page straight away, even with history still behind it.
        web->leftTextItemTapped();
        QCOMPARE(nav->depth(), 1);
    }

    void webCloseDismissesWhenItIsThePresentedRoot()
    {
        auto* web = new BaseWebController(QStringLiteral("https://m.example.com/a"));
        QVERIFY(WindowPresenter::shared()->present(web, true));
        // As the root of a presented stack, the back item closes and dismisses the whole
        // presentation.
        web->backItemTapped(); // the close item
        QCOMPARE(WindowPresenter::shared()->presentedNavigation(), nullptr);
    }

    void webScriptResultsReachTheirCallbacks()
    {
        BaseWebController web(QStringLiteral("https://m.example.com/a"));
        // scriptRequested carries the request's id first; scriptFinished routes a result back by
        // that id.
        QSignalSpy asked(&web, &BaseWebController::scriptRequested);
        QVariant got;
        web.evaluateJavaScript(QStringLiteral("document.title"), [&](const QVariant& r) { got = r; });
        QCOMPARE(asked.count(), 1);
        web.scriptFinished(asked.at(0).at(0).toInt(), QStringLiteral("标题"));
        QCOMPARE(got.toString(), QStringLiteral("标题"));
        // The callback is dropped after its first result, so a second result with the same id is
        // ignored.
        web.scriptFinished(asked.at(0).at(0).toInt(), QStringLiteral("again")); // once only
        QCOMPARE(got.toString(), QStringLiteral("标题"));
    }

    // The page's scroll pan waits for swipe-back only when it is the view's own pan and the other
    // gesture is swipe-back. It must also be either unrotated content no wider than the 375-pt
    // view, or rotated other than by plus or minus 90 degrees. Rotated by 90 either way, it keeps
    // its gesture whatever the width.
    void swipeRule_data()
    {
        QTest::addColumn<bool>("ownPan");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("contentWidth");
        QTest::addColumn<bool>("otherIsSwipeBack");
        QTest::addColumn<bool>("waits");
        QTest::newRow("vertical list yields") << true << 0.0 << 375.0 << true << true;
        QTest::newRow("narrower content yields") << true << 0.0 << 200.0 << true << true;
        QTest::newRow("horizontal scroller keeps") << true << 0.0 << 376.0 << true << false;
        QTest::newRow("rotated +90 keeps") << true << 90.0 << 100.0 << true << false;
        QTest::newRow("rotated -90 keeps") << true << -90.0 << 100.0 << true << false;
        QTest::newRow("rotated 45 yields") << true << 45.0 << 100.0 << true << true;
        QTest::newRow("other gesture") << true << 0.0 << 100.0 << false << false;
        QTest::newRow("not its own pan") << false << 0.0 << 100.0 << true << false;
    }
    void swipeRule()
    {
        QFETCH(bool, ownPan);
        QFETCH(double, rotation);
        QFETCH(double, contentWidth);
        QFETCH(bool, otherIsSwipeBack);
        QFETCH(bool, waits);
        QCOMPARE(SwipeBackRule::scrollPanRequiresFailureOf(ownPan, rotation, contentWidth, 375,
                                                           otherIsSwipeBack),
                 waits);
    }

    // Turns that pull beyond a page's top add up (30 pt a notch); any other turn ends the pull
    // short. The wheel resting releases the pull: strictly beyond the distance it refreshes,
    // and the next pull starts from zero.
    void wheelTurnsAddUpToOnePull_data()
    {
        // Turns not at the top, or turns down, reset the pull to zero; they do not subtract from
        // it.
        QTest::addColumn<WheelTurns>("turns");
        QTest::addColumn<double>("pulled");
        QTest::addColumn<bool>("refreshes");
        const WheelTurn notch{true, 120};
        QTest::newRow("two notches at the top") << WheelTurns{notch, notch} << 60.0 << true;
        QTest::newRow("small steps to the distance") << WheelTurns{{true, 40}, {true, 40}, {true, 96}} << 44.0 << false;
        QTest::newRow("one point beyond") << WheelTurns{{true, 40}, {true, 40}, {true, 100}} << 45.0 << true;
        // The first turn only scrolls, so the pull starts with the second notch: 120 / 4 = 30.
        QTest::newRow("scrolled to the top first") << WheelTurns{{false, 120}, notch} << 30.0 << false;
        QTest::newRow("a scroll ends it short") << WheelTurns{notch, notch, {false, 120}} << 0.0 << false;
        QTest::newRow("turned back down") << WheelTurns{notch, notch, {true, -120}} << 0.0 << false;
        QTest::newRow("a sideways turn") << WheelTurns{notch, notch, {true, 0}} << 0.0 << false;
        // The turn down resets the pull to zero, then two notches give 60, beyond 44, so a refresh
        // follows.
        QTest::newRow("pulled again after a scroll") << WheelTurns{notch, {true, -120}, notch, notch} << 60.0 << true;
    }
    void wheelTurnsAddUpToOnePull()
    {
        QFETCH(WheelTurns, turns);
        QFETCH(double, pulled);
        QFETCH(bool, refreshes);
        // 44 is the distance a pull must strictly exceed on release to refresh.
        WheelPull pull(44);
        QSignalSpy asked(&pull, &WheelPull::refreshRequested);
        for (const WheelTurn& turn : turns)
            pull.turn(turn.atTop, turn.angle);
        QCOMPARE(pull.pulled(), pulled);
        // The rest timer runs exactly when something has been pulled, and resting releases the
        // pull when it fires.
        QCOMPARE(pull.restTimer().isActive(), pulled > 0);
        // QTRY_VERIFY waits for the rest timer to fire, which releases the pull.
        QTRY_VERIFY(!pull.restTimer().isActive()); // the wheel rests
        QCOMPARE(pull.pulled(), 0.0);
        QCOMPARE(pull.refreshing(), refreshes);
        QCOMPARE(asked.count(), refreshes ? 1 : 0);
        // turn returns the new pull, which starts from zero after the release.
        QCOMPARE(pull.turn(true, 120), 30.0);
    }

    // A drag's end releases a pull the same way. A refresh under way is not started again,
    // whatever pulls; it ends once, and the next release refreshes again.
    void aRefreshRunsOnceUntilItEnds()
    {
        WheelPull pull(44);
        QSignalSpy asked(&pull, &WheelPull::refreshRequested);
        QSignalSpy shown(&pull, &WheelPull::refreshingChanged);
        // A release of exactly the distance does not refresh; 45 does, and starts the timer that
        // ends the refresh.
        pull.release(44);
        QVERIFY(!pull.refreshing());
        pull.release(45);
        QVERIFY(pull.refreshing());
        QVERIFY(pull.refreshEndTimer().isActive());
        // While refreshing, a turn, a rest, a release and an explicit beginRefreshing all leave
        // refreshRequested at one emission.
        pull.turn(true, 480);
        pull.rest();
        pull.release(200);
        pull.beginRefreshing();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(pull.pulled(), 0.0);

        pull.endRefreshing();
        pull.endRefreshing();
        QVERIFY(!pull.refreshing());
        QVERIFY(!pull.refreshEndTimer().isActive());
        // Two changes: one when the refresh began, one at the first endRefreshing; the second call
        // changes nothing.
        QCOMPARE(shown.count(), 2);
        pull.release(60);
        QCOMPARE(asked.count(), 2);
    }

    // Each setter moves the rectangle and keeps its size, except setWidth, which keeps x. For
    // example setBottom(200) gives y = 200 - 50 = 150, and setCenterX(100) gives x = 100 - 50 =
    // 50.
    void frameSettersKeepTheOtherComponents()
    {
        Frame f(10, 20, 100, 50);
        f.setBottom(200);
        QCOMPARE(f.rect, QRectF(10, 150, 100, 50));
        f.setRight(300);
        QCOMPARE(f.rect, QRectF(200, 150, 100, 50));
        f.setTop(0);
        f.setLeft(0);
        QCOMPARE(f.rect, QRectF(0, 0, 100, 50));
        f.setCenterX(100);
        f.setCenterY(100);
        QCOMPARE(f.rect, QRectF(50, 75, 100, 50));
        f.setWidth(20);
        QCOMPARE(f.right(), 70.0);
        // boundsCenter is in the frame's own coordinates, half of 20x50, whatever its position.
        QCOMPARE(f.boundsCenter(), QPointF(10, 25));
    }

    void offsetRoundTripsAtAnyDepth()
    {
        QQuickItem outer;
        outer.setPosition({5, 7});
        QQuickItem middle(&outer);
        middle.setPosition({10, 20});
        QQuickItem inner(&middle);
        inner.setSize({30, 40});
        // The offset is the position relative to the topmost ancestor, so setting it subtracts
        // every ancestor's position: 100 - 10 - 5 = 85 and 200 - 20 - 7 = 173.
        Frame::setOffset(&inner, {100, 200});
        QCOMPARE(Frame::offset(&inner), QPointF(100, 200));
        QCOMPARE(inner.position(), QPointF(85, 173));
        QCOMPARE(inner.size(), QSizeF(30, 40));
        Frame::setOffset(&outer, {1, 2});
        // For an item without a parent, offset and position are the same.
        QCOMPARE(Frame::offset(&outer), QPointF(1, 2));
    }

    void rowFindsItsScreen()
    {
        PlainScreen screen;
        QObject list(&screen);
        BaseCell row(&list);
        // viewController walks up the QObject parents, past objects that are not screens, to the
        // nearest screen; without one it gives nullptr.
        QCOMPARE(row.viewController(), &screen);
        BaseCell loose;
        QCOMPARE(loose.viewController(), nullptr);
        // A null item gives a null identifier and zero height.
        QVERIFY(BaseCell::identifier(QVariant()).isNull());
        QCOMPARE(BaseCell::height(QVariant()), 0.0);
    }

    void registryMakesScreensByName()
    {
        ScreenRegistry::add(QStringLiteral("Plain"), [] { return new PlainScreen; });
        QVERIFY(ScreenRegistry::contains(QStringLiteral("Plain")));
        // create makes a new screen each time, and the caller deletes it here; an unknown name
        // gives nullptr.
        std::unique_ptr<QObject> made(ScreenRegistry::create(QStringLiteral("Plain")));
        QVERIFY(qobject_cast<PlainScreen*>(made.get()));
        QCOMPARE(ScreenRegistry::create(QStringLiteral("Nope")), nullptr);
    }
};

QTEST_MAIN(TestUiParts)
#include "tst_uiparts.moc"

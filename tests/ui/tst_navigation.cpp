/*
 * Qt Test checks of the lifecycle hooks that BaseNavigationController and WindowPresenter call as
 * screens are pushed, popped, replaced, presented and dismissed. They also cover the left bar
 * items, huds, the tab bar and swipe-back. JournalScreen appends "name.hook" to a QStringList
 * owned by the test, so each test can compare the exact order of calls. shownStack builds a stack
 * that is already on screen and then empties the journal, so a test's comparisons see only the
 * calls its own steps cause.
 */
#include "TestSupport.h"

#include "ui/BaseNavigationController.h"
#include "ui/BaseViewController.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"
#include "ui/WindowPresenter.h"

#include <QPointer>
#include <QtTest>

// A screen that writes every lifecycle call into a shared journal.
class JournalScreen : public BaseViewController
{
    Q_OBJECT
public:
    // The journal is borrowed, not owned; it belongs to the test object, which outlives every
    // screen it creates.
    JournalScreen(QString name, QStringList* journal) : m_name(std::move(name)), m_journal(journal) {}
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/none.qml")); }
    // Each hook runs the base implementation first and only then notes itself, so the base's
    // handling is kept and the journal records the call after it.
    void viewDidLoad() override { BaseViewController::viewDidLoad(); note("didLoad"); }
    void viewWillAppear(bool a) override { BaseViewController::viewWillAppear(a); note("willAppear"); }
    void viewDidAppear(bool a) override { BaseViewController::viewDidAppear(a); note("didAppear"); }
    void viewWillDisappear(bool a) override { BaseViewController::viewWillDisappear(a); note("willDisappear"); }
    void viewDidDisappear(bool a) override { BaseViewController::viewDidDisappear(a); note("didDisappear"); }

private:
    // Entries read like "a.willAppear": the screen's name, a dot and the hook.
    void note(const char* what) { m_journal->append(m_name + u'.' + QLatin1String(what)); }
    QString m_name;
    QStringList* m_journal;
};

class TestNavigation : public AppStateTest
{
    Q_OBJECT
    QStringList journal;

    // The screen starts with no parent; once it is pushed, the stack becomes its parent, as
    // pushAndPopCallHooksInPlatformOrder checks.
    JournalScreen* screen(const char* name) { return new JournalScreen(QLatin1String(name), &journal); }

    // A stack on screen, its root loaded and shown; the journal starts empty.
    BaseNavigationController* shownStack(JournalScreen* root)
    {
        // The stack is parented to the test object, so it is deleted with the test object.
        auto* nav = new BaseNavigationController(root, this);
        // Without these two calls the stack counts as hidden, and a push only loads the screen, as
        // hiddenStackLoadsPushedScreenWithoutAppearing shows.
        nav->stackWillAppear(false);
        nav->stackDidAppear(false);
        // The root's own didLoad, willAppear and didAppear are cleared, so later comparisons hold
        // only the calls the test's own steps cause.
        journal.clear();
        return nav;
    }

private slots:
    void init()
    {
        AppStateTest::init();
        // Each test starts with an empty journal, whatever the previous test left in it.
        journal.clear();
    }
    void cleanup()
    {
        AppStateTest::cleanup();
    }

    void pushAndPopCallHooksInPlatformOrder()
    {
        auto* nav = shownStack(screen("a"));
        JournalScreen* b = screen("b");
        nav->pushViewController(b, true);
        // The order checked: the leaving screen's willDisappear, then the new screen loads and
        // gets willAppear, then the leaving screen's didDisappear, and the new screen's didAppear
        // last.
        QCOMPARE(journal, QStringList({"a.willDisappear", "b.didLoad", "b.willAppear",
                                       "a.didDisappear", "b.didAppear"}));
        QCOMPARE(b->parent(), nav);
        QCOMPARE(nav->depth(), 2);

        journal.clear();
        // A QPointer lets the test see when the popped screen is deleted.
        QPointer<BaseViewController> popped = nav->popViewControllerAnimated(true);
        QCOMPARE(popped.data(), b);
        QCOMPARE(journal, QStringList({"b.willDisappear", "a.willAppear", "b.didDisappear",
                                       "a.didAppear"}));
        // The popped screen is still alive when the pop returns; QTRY_VERIFY then spins the event
        // loop until its deferred deletion runs.
        QVERIFY(popped); // deleted later, not at once
        QTRY_VERIFY(popped.isNull());
        QCOMPARE(nav->popViewControllerAnimated(true), nullptr); // the root stays
    }

    void popToRootSkipsTheMiddleScreens()
    {
        auto* nav = shownStack(screen("a"));
        nav->pushViewController(screen("b"), false);
        nav->pushViewController(screen("c"), false);
        journal.clear();
        // Only the top screen c and the root get hooks; the middle screen b gets none.
        nav->popToRootViewControllerAnimated(true);
        QCOMPARE(journal, QStringList({"c.willDisappear", "a.willAppear", "c.didDisappear",
                                       "a.didAppear"}));
        QCOMPARE(nav->depth(), 1);
    }

    void hiddenStackLoadsPushedScreenWithoutAppearing()
    {
        // No stackWillAppear or stackDidAppear call, so the stack is not on screen.
        auto* nav = new BaseNavigationController(screen("a"), this);
        nav->pushViewController(screen("b"), true);
        QCOMPARE(journal, QStringList({"b.didLoad"}));
    }

    void setViewControllersReplacesTheStack()
    {
        JournalScreen* a = screen("a");
        auto* nav = shownStack(a);
        JournalScreen* b = screen("b");
        nav->pushViewController(b, false);
        journal.clear();
        QPointer<JournalScreen> dropped = b;
        JournalScreen* c = screen("c");
        // b is dropped for c while a stays; the hooks match a plain push from b to c.
        nav->setViewControllers({a, c}, false);
        QCOMPARE(nav->viewControllers(), (QList<BaseViewController*>{a, c}));
        QCOMPARE(journal, QStringList({"b.willDisappear", "c.didLoad", "c.willAppear",
                                       "b.didDisappear", "c.didAppear"}));
        QVERIFY(c->showBack());
        // The dropped screen is deleted later, not during setViewControllers.
        QTRY_VERIFY(dropped.isNull());
    }

    void backItemOnPushedScreenPops()
    {
        JournalScreen* a = screen("a");
        auto* nav = shownStack(a);
        JournalScreen* b = screen("b");
        nav->pushViewController(b, true);
        // The root of a stack shows no left item.
        QVERIFY(!a->hasLeftItem());
        QVERIFY(b->showBack());
        QCOMPARE(b->leftItemAction(), BaseViewController::LeftItemAction::Pop);
        // Tapping the back item pops the pushed screen.
        b->backItemTapped();
        QCOMPARE(nav->depth(), 1);
    }

    void closeItemDismissesThePresentedStack()
    {
        JournalScreen* root = screen("root");
        WindowPresenter::shared()->setRootViewController(root);
        JournalScreen* login = screen("login");
        QVERIFY(WindowPresenter::shared()->present(login, true));
        BaseNavigationController* presented = WindowPresenter::shared()->presentedNavigation();
        QVERIFY(presented);
        QVERIFY(login->showClose());
        QCOMPARE(login->leftItemAction(), BaseViewController::LeftItemAction::Close);

        // Turning the flag off keeps the item.
        login->setShowClose(false);
        QVERIFY(!login->showClose());
        QVERIFY(login->hasLeftItem());

        // A screen pushed on the presented stack has its own back item.
        JournalScreen* next = screen("next");
        presented->pushViewController(next, true);
        QCOMPARE(next->leftItemAction(), BaseViewController::LeftItemAction::Pop);
        // close on a pushed screen dismisses the whole presented stack, not only the top screen.
        next->close(); // the whole presented stack goes
        QCOMPARE(WindowPresenter::shared()->presentedNavigation(), nullptr);
    }

    void presentAndDismissCallHooks()
    {
        JournalScreen* root = screen("root");
        WindowPresenter::shared()->setRootViewController(root);
        QCOMPARE(journal, QStringList({"root.didLoad", "root.willAppear", "root.didAppear"}));
        journal.clear();

        QVERIFY(WindowPresenter::shared()->present(screen("login"), true));
        QCOMPARE(journal, QStringList({"root.willDisappear", "login.didLoad", "login.willAppear",
                                       "root.didDisappear", "login.didAppear"}));

        journal.clear();
        // While a stack is presented, a second present returns false and calls no hooks.
        QVERIFY(!WindowPresenter::shared()->present(screen("second"), true));
        QCOMPARE(journal, QStringList());

        QPointer<BaseNavigationController> presented =
            WindowPresenter::shared()->presentedNavigation();
        WindowPresenter::shared()->dismiss(true);
        QCOMPARE(journal, QStringList({"login.willDisappear", "root.willAppear",
                                       "login.didDisappear", "root.didAppear"}));
        // The dismissed stack is deleted later, so QTRY_VERIFY waits for the deferred deletion.
        QTRY_VERIFY(presented.isNull());
        QCOMPARE(WindowPresenter::shared()->visibleViewController(), root);
    }

    // While a stack is presented a second presentation is refused: a new screen is the
    // window's to drop (it would be lost otherwise); a screen that lives on a stack stays.
    void refusedPresentation_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("a new screen") << "new" << true;
        QTest::newRow("the presented screen again") << "presented" << false;
        QTest::newRow("a screen of another stack") << "stacked" << false;
    }
    void refusedPresentation()
    {
        QFETCH(QString, which);
        QFETCH(bool, dropped);
        JournalScreen* login = screen("login");
        QVERIFY(WindowPresenter::shared()->present(login, false));
        // For the "presented" row the refused screen is login itself; otherwise it is a new
        // screen.
        QPointer<JournalScreen> refused = which == QLatin1String("presented") ? login : screen("second");
        if (which == QLatin1String("stacked"))
            shownStack(refused);
        QVERIFY(!WindowPresenter::shared()->present(refused, true));
        QCOMPARE(WindowPresenter::shared()->visibleViewController(), login);
        // Runs pending deferred deletions now, so the null check sees a screen the window dropped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(refused.isNull(), dropped);
        // Leaves nothing presented on the shared presenter before the next data row.
        WindowPresenter::shared()->dismiss(false);
    }

    void leavingScreenHidesItsHuds()
    {
        JournalScreen* a = screen("a");
        auto* nav = shownStack(a);
        a->showHudInView(QStringLiteral("ignored"));
        StatusHud::show();
        QVERIFY(a->hudShown());
        QVERIFY(StatusHud::shared()->isActive());
        // Pushing over a hides both its in-view hud and the StatusHud, and the last recorded hud
        // event is a dismiss.
        nav->pushViewController(screen("b"), true);
        QVERIFY(!a->hudShown());
        QVERIFY(!StatusHud::shared()->isActive());
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("dismiss"));
    }

    void tabBarHiddenWhileAScreenAsksForIt()
    {
        auto* nav = shownStack(screen("a"));
        QVERIFY(!nav->tabBarHidden());
        JournalScreen* page = screen("page");
        page->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(page, true);
        // The tab bar follows the top screen's hidesBottomBarWhenPushed and shows again once that
        // screen is popped.
        QVERIFY(nav->tabBarHidden());
        nav->popViewControllerAnimated(true);
        QVERIFY(!nav->tabBarHidden());
    }

    void swipeBackPopsOnlyOverTheRoot()
    {
        auto* nav = shownStack(screen("a"));
        QVERIFY(!nav->canSwipeBack());
        // Swiping back on the root does nothing; on a pushed screen it pops.
        nav->swipeBack();
        QCOMPARE(nav->depth(), 1);
        nav->pushViewController(screen("b"), true);
        QVERIFY(nav->canSwipeBack());
        nav->swipeBack();
        QCOMPARE(nav->depth(), 1);
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

/*
 * Keeps a stack of screen controllers as guarded pointers, so a controller deleted elsewhere drops
 * out of viewControllers(), topViewController(), depth() and the QML list, which all filter out
 * nulls. Push, pop, pop-to-root and replace each change the stack first, then run the hooks, emit
 * the QML signal and stackChanged(), and release the removed controllers last. m_visible is set by
 * stackWillAppear() and cleared by stackDidDisappear(), and it gates every appear and disappear
 * hook inside the stack operations.
 */
#include "ui/BaseNavigationController.h"

#include "ui/BaseViewController.h"
#include "ui/QmlTypes.h"

#include <algorithm>

// Lifecycle order (as the platform does it): the leaving screen's viewWillDisappear, the
// arriving screen's viewDidLoad (first time) and viewWillAppear, then the leaving screen's
// viewDidDisappear and the arriving screen's viewDidAppear. Appear/disappear calls are made
// only while the stack is on screen; a pushed screen loads its view at once either way, so
// it knows its place on the stack (its back item).

BaseNavigationController::BaseNavigationController(BaseViewController* root, QObject* parent)
    : QObject(parent)
{
    // A null root leaves the stack empty, so the first push has no previous screen to hide.
    if (root) {
        adopt(root);
        m_stack.append(root);
    }
}

// The controllers are QObject children through adopt(), so those still held go with the stack.
BaseNavigationController::~BaseNavigationController() = default;

void BaseNavigationController::adopt(BaseViewController* controller)
{
    // Parenting ties the controller's lifetime to this stack; the navigation link lets its
    // viewDidLoad() see the depth when it chooses the back item.
    controller->setParent(this);
    controller->setNavigationController(this);
}

void BaseNavigationController::release(BaseViewController* controller)
{
    if (!controller)
        return;
    // Unlinking first means a later pop() from the leaving controller no longer reaches this
    // stack.
    controller->setNavigationController(nullptr);
    // Deleted on a later turn: the caller (often the controller itself) may still run.
    controller->deleteLater();
}

void BaseNavigationController::pushViewController(BaseViewController* controller, bool animated)
{
    // A controller already on the stack is ignored, so pushing the same screen twice does nothing.
    if (!controller || viewControllers().contains(controller))
        return;
    BaseViewController* previous = topViewController();
    adopt(controller);
    // The controller is appended before its view loads, so its viewDidLoad() sees a depth of 2 or
    // more and shows the back item.
    m_stack.append(controller);

    if (m_visible && previous)
        previous->viewWillDisappear(animated);
    controller->loadViewIfNeeded();
    if (m_visible)
        controller->viewWillAppear(animated);
    emit pushed(controller, animated);
    emit stackChanged();
    if (m_visible) {
        if (previous)
            previous->viewDidDisappear(animated);
        controller->viewDidAppear(animated);
    }
}

BaseViewController* BaseNavigationController::popViewControllerAnimated(bool animated)
{
    // The root is never popped; with one screen or none this returns nullptr and changes nothing.
    if (depth() < 2)
        return nullptr;
    // The raw last entry may be a controller already deleted, which is why every use of `leaving`
    // checks for null.
    BaseViewController* leaving = m_stack.takeLast();
    BaseViewController* arriving = topViewController();

    if (m_visible && leaving)
        leaving->viewWillDisappear(animated);
    if (arriving) {
        arriving->loadViewIfNeeded();
        if (m_visible)
            arriving->viewWillAppear(animated);
    }
    // popped carries the new depth, e.g. 3 screens become 2.
    emit popped(depth(), animated);
    emit stackChanged();
    if (m_visible) {
        if (leaving)
            leaving->viewDidDisappear(animated);
        if (arriving)
            arriving->viewDidAppear(animated);
    }
    // The returned pointer stays usable until the event loop deletes it.
    release(leaving);
    return leaving;
}

void BaseNavigationController::popToRootViewControllerAnimated(bool animated)
{
    if (depth() < 2)
        return;
    // Only the old top gets disappear hooks; the screens between it and the root are taken off
    // without hooks and only released.
    BaseViewController* leaving = topViewController();
    QList<BaseViewController*> removed;
    while (m_stack.size() > 1)
        removed.append(m_stack.takeLast());
    BaseViewController* root = topViewController();

    if (m_visible && leaving)
        leaving->viewWillDisappear(animated);
    if (root) {
        root->loadViewIfNeeded();
        if (m_visible)
            root->viewWillAppear(animated);
    }
    emit popped(depth(), animated);
    emit stackChanged();
    if (m_visible) {
        if (leaving)
            leaving->viewDidDisappear(animated);
        if (root)
            root->viewDidAppear(animated);
    }
    for (BaseViewController* c : removed)
        release(c);
}

void BaseNavigationController::setViewControllers(const QList<BaseViewController*>& controllers,
                                                  bool animated)
{
    // Nulls and repeats are dropped, keeping first places: [A, B, A] becomes [A, B], with B on
    // top.
    QList<BaseViewController*> next;
    for (BaseViewController* c : controllers) {
        if (c && !next.contains(c))
            next.append(c);
    }
    // An empty or all-null list leaves the stack as it is.
    if (next.isEmpty())
        return;
    const QList<BaseViewController*> previous = viewControllers();
    BaseViewController* leaving = topViewController();
    BaseViewController* arriving = next.last();
    // When the top stays the same, no appear or disappear hooks run, but the signals still fire.
    const bool topChanges = leaving != arriving;

    m_stack.clear();
    for (BaseViewController* c : next) {
        // Every kept controller is adopted again; for one already here this changes nothing.
        adopt(c);
        m_stack.append(c);
    }

    if (m_visible && topChanges && leaving)
        leaving->viewWillDisappear(animated);
    arriving->loadViewIfNeeded();
    if (m_visible && topChanges)
        arriving->viewWillAppear(animated);
    emit replaced(animated);
    emit stackChanged();
    if (m_visible && topChanges) {
        if (leaving)
            leaving->viewDidDisappear(animated);
        arriving->viewDidAppear(animated);
    }
    // Only controllers missing from the new list are released; the kept ones survive the clear().
    for (BaseViewController* c : previous) {
        if (!next.contains(c))
            release(c);
    }
}

QList<BaseViewController*> BaseNavigationController::viewControllers() const
{
    QList<BaseViewController*> list;
    for (const QPointer<BaseViewController>& c : m_stack) {
        if (c)
            list.append(c.data());
    }
    return list;
}

QQmlListProperty<BaseViewController> BaseNavigationController::stackList()
{
    return qmlListOf<BaseViewController, BaseNavigationController,
                     &BaseNavigationController::viewControllers>(this);
}

BaseViewController* BaseNavigationController::topViewController() const
{
    const QList<BaseViewController*> list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

int BaseNavigationController::depth() const
{
    return int(viewControllers().size());
}

bool BaseNavigationController::tabBarHidden() const
{
    const QList<BaseViewController*> list = viewControllers();
    // Any screen on the stack, not only the top, hides the tab bar while it is there.
    return std::any_of(list.cbegin(), list.cend(),
                       [](BaseViewController* c) { return c->hidesBottomBarWhenPushed(); });
}

void BaseNavigationController::swipeBack()
{
    // The gesture pops the screen itself (a web page does not go back in its history).
    if (canSwipeBack())
        popViewControllerAnimated(true);
}

void BaseNavigationController::stackWillAppear(bool animated)
{
    // The flag is set before the top's hooks, so pushes from inside them already run their own
    // hooks.
    m_visible = true;
    if (BaseViewController* top = topViewController()) {
        top->loadViewIfNeeded();
        top->viewWillAppear(animated);
    }
}

// Unlike the stack operations, these calls are not gated by m_visible; the caller pairs them.
void BaseNavigationController::stackDidAppear(bool animated)
{
    if (BaseViewController* top = topViewController())
        top->viewDidAppear(animated);
}

void BaseNavigationController::stackWillDisappear(bool animated)
{
    if (BaseViewController* top = topViewController())
        top->viewWillDisappear(animated);
}

void BaseNavigationController::stackDidDisappear(bool animated)
{
    // Once cleared, later pushes and pops load views but call no appear or disappear hooks.
    m_visible = false;
    if (BaseViewController* top = topViewController())
        top->viewDidDisappear(animated);
}

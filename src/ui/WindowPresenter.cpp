#include "ui/WindowPresenter.h"

#include "ui/BaseNavigationController.h"
#include "ui/BaseViewController.h"

// The root takes the same lifecycle calls as a screen: when it is a screen it gets them
// directly, when it is a navigation stack its top screen gets them. Any other root (it has a
// QML view of its own) is left alone.

WindowPresenter* WindowPresenter::shared()
{
    static WindowPresenter* presenter = new WindowPresenter;
    return presenter;
}

void WindowPresenter::resetForTests()
{
    WindowPresenter* w = shared();
    if (w->m_presented) {
        delete w->m_presented.data();
        emit w->presentedChanged(false);
    }
    if (w->m_root) {
        if (w->m_root->parent() == w)
            delete w->m_root.data();
        w->m_root = nullptr;
        emit w->rootChanged();
    }
}

void WindowPresenter::rootWillAppear(QObject* root, bool animated)
{
    if (auto* screen = qobject_cast<BaseViewController*>(root)) {
        screen->loadViewIfNeeded();
        screen->viewWillAppear(animated);
    } else if (auto* stack = qobject_cast<BaseNavigationController*>(root)) {
        stack->stackWillAppear(animated);
    }
}

void WindowPresenter::rootDidAppear(QObject* root, bool animated)
{
    if (auto* screen = qobject_cast<BaseViewController*>(root))
        screen->viewDidAppear(animated);
    else if (auto* stack = qobject_cast<BaseNavigationController*>(root))
        stack->stackDidAppear(animated);
}

void WindowPresenter::rootWillDisappear(QObject* root, bool animated)
{
    if (auto* screen = qobject_cast<BaseViewController*>(root))
        screen->viewWillDisappear(animated);
    else if (auto* stack = qobject_cast<BaseNavigationController*>(root))
        stack->stackWillDisappear(animated);
}

void WindowPresenter::rootDidDisappear(QObject* root, bool animated)
{
    if (auto* screen = qobject_cast<BaseViewController*>(root))
        screen->viewDidDisappear(animated);
    else if (auto* stack = qobject_cast<BaseNavigationController*>(root))
        stack->stackDidDisappear(animated);
}

void WindowPresenter::setRootViewController(QObject* root)
{
    if (root == m_root)
        return;
    QObject* old = m_root;
    const bool covered = !m_presented.isNull();
    if (old && !covered)
        rootWillDisappear(old, false);
    m_root = root;
    // The window keeps its root alive; a root nobody owns becomes ours.
    if (root && !root->parent())
        root->setParent(this);
    if (root && !covered)
        rootWillAppear(root, false);
    emit rootChanged();
    if (old && !covered)
        rootDidDisappear(old, false);
    if (root && !covered)
        rootDidAppear(root, false);
    if (old && old->parent() == this)
        old->deleteLater();
}

QObject* WindowPresenter::rootViewController() const
{
    return m_root;
}

bool WindowPresenter::present(BaseViewController* controller, bool animated)
{
    if (!controller)
        return false;
    if (m_presented) {
        // The refused screen is the window's to drop, unless it already lives on a stack.
        if (!controller->navigationController())
            controller->deleteLater();
        return false;
    }
    auto* stack = new BaseNavigationController(controller, this);
    controller->setShowClose(true);
    m_presented = stack;

    if (m_root)
        rootWillDisappear(m_root, animated);
    stack->stackWillAppear(animated);
    emit presentedChanged(animated);
    if (m_root)
        rootDidDisappear(m_root, animated);
    stack->stackDidAppear(animated);
    return true;
}

void WindowPresenter::dismiss(bool animated)
{
    BaseNavigationController* stack = m_presented;
    if (!stack)
        return;
    stack->stackWillDisappear(animated);
    if (m_root)
        rootWillAppear(m_root, animated);
    m_presented = nullptr;
    emit presentedChanged(animated);
    stack->stackDidDisappear(animated);
    if (m_root)
        rootDidAppear(m_root, animated);
    // Deleted on a later turn: the caller is often one of its screens.
    stack->deleteLater();
}

BaseNavigationController* WindowPresenter::presentedNavigation() const
{
    return m_presented;
}

QObject* WindowPresenter::visibleViewController() const
{
    if (m_presented)
        return m_presented->topViewController();
    return m_root;
}

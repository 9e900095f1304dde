#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

class BaseViewController;

// One navigation stack (the opaque theme-red bar with a bold 18 pt white title). It owns its
// controllers and calls their lifecycle hooks on push and pop. QML mirrors it with a StackView.
class BaseNavigationController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Navigation stacks are made in C++.")
    Q_MOC_INCLUDE("ui/BaseViewController.h")
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged FINAL)
    Q_PROPERTY(BaseViewController* topViewController READ topViewController NOTIFY stackChanged FINAL)
    Q_PROPERTY(bool tabBarHidden READ tabBarHidden NOTIFY stackChanged FINAL)
    // The controllers, root first (for QML to build its pages).
    Q_PROPERTY(QQmlListProperty<BaseViewController> stack READ stackList NOTIFY stackChanged FINAL)
public:
    // The bar: theme red RGB(223,52,53), opaque, bold 18 pt white title, white items.
    static constexpr int barRed = 223, barGreen = 52, barBlue = 53;
    static constexpr int titlePointSize = 18;

    explicit BaseNavigationController(BaseViewController* root, QObject* parent = nullptr);
    ~BaseNavigationController() override;

    void pushViewController(BaseViewController* controller, bool animated);
    BaseViewController* popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);
    // Replaces the whole stack (e.g. to put a screen on top without animation).
    void setViewControllers(const QList<BaseViewController*>& controllers, bool animated);

    QList<BaseViewController*> viewControllers() const;
    BaseViewController* topViewController() const;
    int depth() const;
    QQmlListProperty<BaseViewController> stackList();
    bool isVisible() const { return m_visible; }

    // The swipe from the left screen edge: allowed with two or more screens; it pops the
    // top screen.
    Q_INVOKABLE bool canSwipeBack() const { return depth() > 1; }
    Q_INVOKABLE void swipeBack();

    // A pushed screen may ask to hide the tab bar while it is on top.
    bool tabBarHidden() const;

    // Called by whoever shows this stack (a tab, the window, a presentation).
    void stackWillAppear(bool animated);
    void stackDidAppear(bool animated);
    void stackWillDisappear(bool animated);
    void stackDidDisappear(bool animated);

signals:
    // For QML: a controller was pushed / popped (animated or not).
    void pushed(QObject* controller, bool animated);
    void popped(int newDepth, bool animated);
    void replaced(bool animated);
    void stackChanged();

private:
    void adopt(BaseViewController* controller);
    void release(BaseViewController* controller);
    QList<QPointer<BaseViewController>> m_stack;
    bool m_visible = false;
};

#pragma once

#include "ui/QmlTypes.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BaseNavigationController;
class BaseViewController;
class QQmlEngine;

// The window: its root (the boot screen, then the tab shell) and at most one modally presented
// stack above it. QML renders the root, then the presented stack, then the overlays.
class WindowPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("ui/BaseNavigationController.h")
    Q_PROPERTY(QObject* rootViewController READ rootViewController NOTIFY rootChanged FINAL)
    Q_PROPERTY(BaseNavigationController* presentedNavigation READ presentedNavigation NOTIFY presentedChanged FINAL)
public:
    static WindowPresenter* shared();
    // QML's `WindowPresenter` is this one presenter.
    static WindowPresenter* create(QQmlEngine*, QJSEngine*) { return qmlSharedInstance(shared()); }
    static void resetForTests();

    // The root is any controller object with a QML view (a BaseViewController, the tab shell).
    void setRootViewController(QObject* root);
    QObject* rootViewController() const;

    // Presents the controller as the root of a new navigation stack with its close item; the
    // window takes it over. While another stack is presented it returns false and the refused
    // controller is deleted on a later turn of the loop (one already on a stack is left alone).
    bool present(BaseViewController* controller, bool animated);
    void dismiss(bool animated);
    BaseNavigationController* presentedNavigation() const;

    // The screen the window shows now: the presented stack's top, else the root.
    QObject* visibleViewController() const;

signals:
    void rootChanged();
    void presentedChanged(bool animated);

private:
    WindowPresenter() = default;
    static void rootWillAppear(QObject* root, bool animated);
    static void rootDidAppear(QObject* root, bool animated);
    static void rootWillDisappear(QObject* root, bool animated);
    static void rootDidDisappear(QObject* root, bool animated);

    QPointer<QObject> m_root;
    QPointer<BaseNavigationController> m_presented;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

class BaseNavigationController;

// The base of every screen controller. The controller owns the screen's state, validation,
// requests and what each tap does; its QML view (viewUrl()) only lays out, binds to the
// controller's properties and calls its invokables. The navigation model (not QML) calls the
// lifecycle hooks, so a test sees them without rendering.
class BaseViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool showBack READ showBack NOTIFY barItemsChanged)
    Q_PROPERTY(bool showClose READ showClose NOTIFY barItemsChanged)
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT)
public:
    explicit BaseViewController(QObject* parent = nullptr);
    ~BaseViewController() override;

    // The QML view of this screen, e.g. QUrl("qrc:/Yarrowlet/signin/LoginView.qml").
    virtual QUrl viewUrl() const = 0;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // Lifecycle, called by the navigation model and the window presenter.
    void loadViewIfNeeded(); // calls viewDidLoad() once
    bool isViewLoaded() const { return m_viewLoaded; }
    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animated);
    virtual void viewDidAppear(bool animated);
    virtual void viewWillDisappear(bool animated);
    virtual void viewDidDisappear(bool animated);

    // The stack that holds this screen (nullptr when none).
    BaseNavigationController* navigationController() const;
    void setNavigationController(BaseNavigationController* navigation);

    bool showBack() const { return m_showBack; }
    void setShowBack(bool show);
    bool showClose() const { return m_showClose; }
    void setShowClose(bool show);

    // Back: pops this screen, animated. Close: dismisses the presented stack, animated.
    Q_INVOKABLE virtual void pop();
    Q_INVOKABLE virtual void close();
    // What the left bar item does ("nav_back"): pop() or close().
    Q_INVOKABLE void backItemTapped();

    // Presents a screen modally at window level, as the root of a new navigation stack with
    // its close item. A second presentation while one is shown does nothing.
    void presentViewController(BaseViewController* controller, bool animated);
    // Dismisses the presented stack this screen belongs to.
    void dismissViewController(bool animated);

    // Text toast over the window ("出错了" for a non-text, "未知错误" for an empty text), 1 s.
    void showHint(const QVariant& text);
    void showHint(const QString& text, double yOffset);
    // The waiting HUD of this screen; hideHud() removes it.
    void showHudInView(const QString& hint);
    Q_INVOKABLE void hideHud();
    bool hudShown() const { return m_hudShown; }

signals:
    void titleChanged();
    void barItemsChanged();
    void hudChanged();
    // Asks the view to end editing (the keyboard goes away).
    void dismissKeyboard();

private:
    QString m_title;
    bool m_viewLoaded = false;
    bool m_showBack = false;
    bool m_showClose = false;
    bool m_hudShown = false;
    QPointer<BaseNavigationController> m_navigation;
};

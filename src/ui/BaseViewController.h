#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class BaseNavigationController;

// The base of every screen controller. The controller owns the screen's state, validation,
// requests and what each tap does; its QML view (viewUrl()) only lays out, binds to the
// controller's properties and calls its invokables. The navigation model (not QML) calls the
// lifecycle hooks, so a test sees them without rendering.
class BaseViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool showBack READ showBack NOTIFY barItemsChanged FINAL)
    Q_PROPERTY(bool showClose READ showClose NOTIFY barItemsChanged FINAL)
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT FINAL)
    // The left bar item ("nav_back") is shown; what it does: backItemTapped().
    Q_PROPERTY(bool hasLeftItem READ hasLeftItem NOTIFY barItemsChanged FINAL)
    // An extra text item after the left item (the web page's "关闭"); empty when none.
    Q_PROPERTY(QString leftTextItem READ leftTextItem NOTIFY barItemsChanged FINAL)
    // A right bar item: a text or an image name under assets (empty when none).
    Q_PROPERTY(QString rightItemText READ rightItemText NOTIFY barItemsChanged FINAL)
    Q_PROPERTY(QString rightItemImage READ rightItemImage NOTIFY barItemsChanged FINAL)
    // An image shown as the title (e.g. "nav_logo"); empty shows the title text.
    Q_PROPERTY(QString titleImage READ titleImage NOTIFY titleChanged FINAL)
    Q_PROPERTY(bool hudShown READ hudShown NOTIFY hudChanged FINAL)
    Q_PROPERTY(bool navigationBarHidden READ navigationBarHidden NOTIFY barItemsChanged FINAL)
public:
    explicit BaseViewController(QObject* parent = nullptr);
    ~BaseViewController() override;

    // The QML view of this screen, e.g. QUrl("qrc:/Yarrowlet/signin/LoginView.qml").
    virtual QUrl viewUrl() const = 0;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    // Lifecycle, called by the navigation model and the window presenter.
    void loadViewIfNeeded(); // calls viewWillLoad(), then viewDidLoad(), once
    bool isViewLoaded() const { return m_viewLoaded; }
    // Before the screen is first set up and its view made; what the view needs ready first.
    virtual void viewWillLoad() {}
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

    // What the left item does when it is shown.
    enum class LeftItemAction { None, Pop, Close };
    LeftItemAction leftItemAction() const { return m_leftAction; }
    bool hasLeftItem() const { return m_leftAction != LeftItemAction::None; }

    QString leftTextItem() const { return m_leftText; }
    void setLeftTextItem(const QString& text);
    Q_INVOKABLE virtual void leftTextItemTapped();

    QString rightItemText() const { return m_rightText; }
    QString rightItemImage() const { return m_rightImage; }
    void setRightItem(const QString& text, const QString& image = QString());
    // What the right item does; the base does nothing.
    Q_INVOKABLE virtual void rightItemTapped();

    QString titleImage() const { return m_titleImage; }
    void setTitleImage(const QString& imageName);

    // Hides the navigation bar while this screen is on top.
    bool navigationBarHidden() const { return m_navigationBarHidden; }
    void setNavigationBarHidden(bool hidden);

    // Hides the tab bar while this screen is on its stack (set before pushing).
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hide) { m_hidesBottomBar = hide; }

    // Tap-to-dismiss keyboard: while a keyboard is up, a tap anywhere on the screen ends
    // editing. The view calls tapAnywhereToDismissKeyboard(); it emits dismissKeyboard().
    void setupForDismissKeyboard();
    bool dismissesKeyboardOnTap() const { return m_dismissKeyboardOnTap; }
    Q_INVOKABLE void tapAnywhereToDismissKeyboard();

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
    // The toast's distance below the window centre: 200 pt on a 568 pt screen, else 150 pt.
    static double hintBaseOffset();
    // The text a toast shows for an argument (see showHint).
    static QString hintText(const QVariant& text);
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
    // The screen is about to be covered or removed (before the stack's views change), and it is
    // on top again (after they changed): a view keeps what a covered screen's resizing would
    // lose, such as its scroll position.
    void willDisappear();
    void didAppear();

private:
    QString m_title;
    bool m_viewLoaded = false;
    bool m_showBack = false;
    bool m_showClose = false;
    bool m_hudShown = false;
    bool m_dismissKeyboardOnTap = false;
    bool m_hidesBottomBar = false;
    bool m_navigationBarHidden = false;
    LeftItemAction m_leftAction = LeftItemAction::None;
    QString m_leftText;
    QString m_rightText;
    QString m_rightImage;
    QString m_titleImage;
    QPointer<BaseNavigationController> m_navigation;
};

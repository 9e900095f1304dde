#pragma once

#include "app/YarroCommonMsgView.h"
#include "ui/BaseViewController.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class BaseNavigationController;
class SplashAd;
class QJsonObject;

// The tab-bar shell: up to four tabs (home feed, image earning, task page, member tab) from the
// configuration's tab list, each in its own navigation stack. It reloads a tab's screen when its
// tab is tapped again, shows the login screen when the session ends or a logged-out member
// touches a tab, selects tabs for deep links and pushes ("js_bridge"), and shows the splash ad.
class MainViewController : public BaseViewController, public YarroCommonMsgViewDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_MOC_INCLUDE("ui/BaseNavigationController.h")
    Q_PROPERTY(int tabCount READ tabCount NOTIFY tabsChanged FINAL)
    Q_PROPERTY(QQmlListProperty<BaseNavigationController> tabNavigations READ tabNavigationList
                   NOTIFY tabsChanged FINAL)
    Q_PROPERTY(QStringList tabTitles READ tabTitles NOTIFY tabsChanged FINAL)
    Q_PROPERTY(QStringList tabImages READ tabImages NOTIFY tabsChanged FINAL)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged FINAL)
    Q_PROPERTY(double markerLeft READ markerLeft NOTIFY selectionChanged FINAL)
    Q_PROPERTY(double markerWidth READ markerWidth NOTIFY tabsChanged FINAL)
    Q_PROPERTY(bool splashVisible READ splashVisible NOTIFY splashChanged FINAL)
    Q_PROPERTY(bool splashFading READ splashFading NOTIFY splashChanged FINAL)
    Q_PROPERTY(QString splashImage READ splashImage NOTIFY splashChanged FINAL)
    Q_PROPERTY(QVariant splashCreative READ splashCreative NOTIFY splashChanged FINAL)
    Q_PROPERTY(int splashSecondsLeft READ splashSecondsLeft NOTIFY splashChanged FINAL)
    Q_PROPERTY(bool splashAdShown READ splashAdShown NOTIFY splashChanged FINAL)
public:
    // The four fixed tab entries of the configuration's tab list.
    enum Entry { HomeEntry = 0, ImageEntry = 1, TaskEntry = 2, ProfileEntry = 3, EntryCount = 4 };
    // Makes the root screen of an entry; every entry needs one before the shell is made.
    using RootFactory = std::function<BaseViewController*()>;
    static void setRootFactory(Entry entry, RootFactory factory);
    static bool hasRootFactory(Entry entry);
    static void resetForTests();

    // The splash overlay fades out in this many seconds before it is removed.
    static constexpr double splashFadeSeconds = 0.5;
    static constexpr int splashCountdown = 5;

    explicit MainViewController(QObject* parent = nullptr);
    ~MainViewController() override;

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/app/MainView.qml")); }
    void viewDidLoad() override;

    // The root screens (nullptr for the image list when its tab is not shown).
    BaseViewController* home() const { return m_home; }
    BaseViewController* imageList() const { return m_imageList; }
    BaseViewController* task() const { return m_task; }
    BaseViewController* profile() const { return m_profile; }

    int tabCount() const { return int(m_tabs.size()); }
    QList<BaseNavigationController*> tabNavigations() const;
    QQmlListProperty<BaseNavigationController> tabNavigationList();
    QStringList tabTitles() const { return m_titles; }
    QStringList tabImages() const { return m_images; }
    int selectedIndex() const { return m_selected; }
    double markerLeft() const { return m_markerLeft; }
    double markerWidth() const;
    double viewWidth() const;

    // The member tapped tab `index` (the view calls it): selects it, then applies the rules.
    Q_INVOKABLE void tabTapped(int index);
    // Selects a tab without the tap rules (push cards); an index outside the bar does nothing.
    void setSelectedIndex(int index);

    // "js_bridge": selects the tab of the notification's integer; any other value or an index
    // outside the bar leaves the selection; then the marker follows the selected tab.
    void jumpToIndex(const QVariant& object);
    // "login_failed": the logged-out switch and the login screen over tab 0.
    void logout();
    // "login_to_register": as logout(), with the login screen opening sign-up at once.
    void regist();
    void login() {}

    // Splash ad state (the overlay over the tab shell).
    bool splashVisible() const { return m_splashVisible; }
    bool splashFading() const { return m_splashFading; }
    QString splashImage() const { return m_splashImage; }
    SplashAd* splashAd() const { return m_splashAd.get(); }
    // The ad's picture (a QImage; null until the ad has shown) and its count-down, kept while
    // the overlay fades out.
    QVariant splashCreative() const { return QVariant::fromValue(m_splashCreative); }
    int splashSecondsLeft() const { return m_splashSecondsLeft; }
    bool splashAdShown() const { return !m_splashCreative.isNull(); }
    // The ad reported a tap: its content opens.
    void splashTapped();
    // The member's taps on the ad's view: the picture, or its skip button.
    Q_INVOKABLE void splashAdTapped();
    Q_INVOKABLE void splashSkipTapped();

    // Push cards (MainViewControllerPush.cpp). A custom message from the push service: while a
    // member is logged in, a card is made, after its item's details when it points to one.
    void didReceiveMessage(const QJsonObject& userInfo);
    void yarroCommMsgViewButtonClose(const YarroPushMessage& message) override;
    void yarroCommMsgViewButtonClick(const YarroPushMessage& message) override;
    // What a card's button does, by the message's button type and kind and the number of tabs.
    enum class PushAction { Nothing, OpenArticle, ShareArticle, OpenImage, ShowTaskTab };
    static PushAction pushAction(int buttonType, int messageType, int tabCount);
    // What becomes of a custom message (its "extras" read): a card at once (a notice), a card
    // after its item's details (the request's path and id key), or nothing (an item without id).
    struct PushRoute
    {
        enum Kind { Drop, Card, Details } kind = Drop;
        QString detailPath;
        QString idKey;
    };
    static PushRoute pushRoute(const YarroPushMessage& message);
    // A flood of messages holds little: at most this many cards wait behind the one on screen
    // and at most this many item messages wait for their details; past that the oldest waiting
    // one is dropped (with a log line). Only the card on screen has its pictures decoded.
    static constexpr int maxWaitingCards = 20;
    // Detail requests under way at once; the other item messages wait their turn.
    static constexpr int maxDetailsInFlight = 3;
    int detailsInFlight() const { return m_detailsInFlight; }
    int detailsWaiting() const { return int(m_detailsWaiting.size()); }
    // Every card received and not yet closed (or dropped), oldest first; the first one is on
    // screen.
    QList<YarroCommonMsgView*> messages() const;
    // The card on screen, or nullptr.
    YarroCommonMsgView* alertView() const { return m_alertView; }

signals:
    void tabsChanged();
    void selectionChanged();
    void splashChanged();

private:
    void layoutItems();
    void showAd();
    void moveMarker();
    void presentLogin(bool gotoRegister);
    void fadeOutSplash(bool clearAd);
    static void callReload(BaseViewController* screen);
    struct DetailsToFetch
    {
        YarroPushMessage message;
        PushRoute route;
    };
    void fetchDetails(const YarroPushMessage& message, const PushRoute& route);
    void fetchWaitingDetails();
    void presentCard(const YarroPushMessage& message);
    void showCard(YarroCommonMsgView* card);
    void closeFirstCard();
    void showNextCard();
    // The article's cover becomes its share image when it has downloaded.
    void load(YarroCommonMsgView* card);
    void showMenu(const Home& article);

    QPointer<BaseViewController> m_home;
    QPointer<BaseViewController> m_imageList;
    QPointer<BaseViewController> m_task;
    QPointer<BaseViewController> m_profile;
    QList<BaseNavigationController*> m_allNavigations; // one per entry, owned
    QList<BaseNavigationController*> m_tabs;           // the shown ones, in bar order
    QStringList m_titles;
    QStringList m_images;
    int m_selected = -1;
    double m_markerLeft = 0;

    std::unique_ptr<SplashAd> m_splashAd;
    bool m_splashVisible = false;
    bool m_splashFading = false;
    QString m_splashImage;
    QImage m_splashCreative;
    int m_splashSecondsLeft = 0;
    QTimer m_splashFadeTimer;

    QList<QPointer<YarroCommonMsgView>> m_messages;
    QPointer<YarroCommonMsgView> m_alertView;
    QList<DetailsToFetch> m_detailsWaiting;
    int m_detailsInFlight = 0;
};

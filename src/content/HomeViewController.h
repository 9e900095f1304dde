#pragma once

#include "content/SquareCell.h"
#include "model/Menu.h"
#include "ui/BaseViewController.h"
#include "ui/TabRoot.h"

#include <QJsonObject>
#include <QList>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class BYArrow;
class BYDeleteBar;
class BYDetailsList;

// The home feed, root of the first tab: the member's chosen channels as a row of titles over a
// horizontal pager with one page (SquareCell) per channel. Pages ask for their first page when
// pulled and for the next one at their end; the answer's channel decides the page its rows go
// to. The random-order button (or, logged out, the sign-up button), the reward animation after a
// credited share, the welcome guide, and the channel editor with the sync of the member's
// channel order (HomeChannels.cpp).
//
// Delays (0.15 s after a change of page, 0.4 s in reload(), 2 s of reward) run through
// `scheduler`, which tests replace to run them by hand.
class HomeViewController : public BaseViewController, public TabRoot, public SquareCellDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The home feed is made by the tab shell")
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)
    Q_PROPERTY(double segmentWidth READ segmentWidth NOTIFY titlesChanged)
    Q_PROPERTY(int selectedSegmentIndex READ selectedSegmentIndex NOTIFY selectionChanged)
    // The number of pages the pager shows; a page is made when it is first shown or asked for.
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(double screenWidth READ screenWidth CONSTANT)
    Q_PROPERTY(double screenHeight READ screenHeight CONSTANT)
    Q_PROPERTY(QString redEnvelopeImage READ redEnvelopeImage NOTIFY redEnvelopeChanged)
    Q_PROPERTY(double redEnvelopeAlpha READ redEnvelopeAlpha NOTIFY redEnvelopeChanged)
    Q_PROPERTY(bool tipBarVisible READ tipBarVisible NOTIFY tipBarChanged)
    Q_PROPERTY(bool editorShown READ editorShown NOTIFY editorChanged)
    Q_PROPERTY(BYDetailsList* detailsList READ detailsList CONSTANT)
    Q_PROPERTY(BYDeleteBar* deleteBar READ deleteBar CONSTANT)
    Q_PROPERTY(BYArrow* arrow READ arrow CONSTANT)
public:
    using Task = std::function<void()>;
    // Runs `task` after `ms` milliseconds (unless the screen is gone by then).
    using Scheduler = std::function<void(int ms, QObject* context, Task task)>;
    static void setScheduler(Scheduler scheduler);
    static Scheduler defaultScheduler();
    // Shows the welcome guide over the window (installed by the app; the screen decides when).
    static void setWelcomeGuide(std::function<void()> show);
    // The guide is due: no seen mark under the version code, and an API URL that does not
    // begin with "http://app-store".
    static bool welcomeGuideDue();

    enum ReloadKind {
        RetapReload,   // the first tab tapped again (no argument)
        HomeListReload, // "reload_home_list"
        RandomReload,  // the random-order button's own "random" notification
    };

    explicit HomeViewController(const QSizeF& screen = QSizeF(375, 667), QObject* parent = nullptr);
    ~HomeViewController() override;

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/content/HomeView.qml")); }
    void viewDidLoad() override;

    // TabRoot: the tab shell's re-tap.
    void reload(const QVariant& sender) override;
    void reload(ReloadKind kind);

    // SquareCellDelegate: a page's request ("type", "page", "token", and "sort" -1 while the
    // random order is asked for); the current channel becomes the page's. An answer's rows go to
    // the page of the channel it names (the first page for a channel not chosen).
    RequestParameters squareCellParameters(SquareCell* cell, const Menu& menu, int page) override;
    bool squareCellPlacePage(SquareCell* cell, const HomeList& list) override;
    double squareCellScreenWidth() const override { return m_screen.width(); }
    void squareCellOpenArticle(SquareCell* cell, const Home& home, const QImage& image) override;

    // The channels in force (ConfigManger's chosen list, sorted), their titles.
    QList<Menu> menus() const;
    QStringList titles() const { return m_titles; }
    double segmentWidth() const;
    int selectedSegmentIndex() const { return m_selectedSegment; }
    double screenWidth() const { return m_screen.width(); }
    double screenHeight() const { return m_screen.height(); }

    // The page arrays; the pager shows the first menus().size() of them. A page is made the
    // first time it is shown or asked for (page()): until then its place holds nullptr, so a
    // long channel list costs a pointer for each page never shown.
    const QList<SquareCell*>& dataSource() const { return m_dataSource; }
    int pageCount() const { return m_pageCount; }
    // The page at that position, made now when it is not yet; nullptr beyond the arrays.
    Q_INVOKABLE SquareCell* page(int position);
    int currentPage() const { return m_currentPage; }
    // The page at that position when it is the one on screen, else nullptr.
    SquareCell* visableTableView(int position);

    // The current channel; none with no channels.
    const std::optional<Menu>& menu() const { return m_menu; }
    int sortType() const { return m_sortType; }
    // A page is waiting for content.
    bool isLoading() const;
    bool isMenuEdit() const { return m_isMenuEdit; }

    // The view reports: a title chosen, the pager at rest after a swipe, a drag ended.
    Q_INVOKABLE void segmentedControlChangedValue(int index);
    Q_INVOKABLE void scrollViewDidEndDecelerating(double contentOffsetX);
    Q_INVOKABLE void scrollViewDidEndDragging(double contentOffsetX);

    // The random-order / sign-up button.
    QString redEnvelopeImage() const { return m_redEnvelopeImage; }
    double redEnvelopeAlpha() const { return m_redEnvelopeAlpha; }
    Q_INVOKABLE void openRedEnvelope();
    void reloadRandomOrRedEvelope();
    void refreshHome();

    // "share_success_report": the reward for a credited share with an income.
    void playVideo(const QVariant& object);
    static double rewardIncome(const QVariant& object);

    // The tip bar (nothing shows it).
    bool tipBarVisible() const { return m_tipBarVisible; }
    void showAlert(bool show);
    Q_INVOKABLE void closeAlert();

    // Channel list sync and the editor (HomeChannels.cpp).
    void start();
    void destroy() {}
    void makeContent();
    void resetSegmentControl();
    void setloaclPersonContentTypeList();
    void setOriginPersonContentTypeList(const std::optional<QJsonObject>& stored);
    void showMenuList();
    void toggleEditor();
    void arrowBtnClick();
    void opertionFromItem(int code, const QString& title, int position);
    bool editorShown() const;
    BYDetailsList* detailsList() const { return m_detailsList; }
    BYDeleteBar* deleteBar() const { return m_deleteBar; }
    BYArrow* arrow() const { return m_arrow; }
    // The channel entries {"id", "type", "sort", "status"} of the channels in force.
    QJsonArray channelEntries() const;
    bool uploadInFlight() const { return m_uploadInFlight; }
    bool fetchingChannels() const { return m_fetchingChannels; }

signals:
    void titlesChanged();
    void selectionChanged();
    void pagesChanged();
    void currentPageChanged();
    void redEnvelopeChanged();
    void tipBarChanged();
    void editorChanged();
    // The pager is to show the page at `position` at its left edge.
    void scrollToPage(int position, bool animated);

private:
    void bulid();
    SquareCell* makePage(int position);
    void appendPage();
    void pageChanged(int position);
    void selectSegment(int index);
    void setCurrentPage(int position);
    void rebuildPages();
    void emptyAllPages();
    void after(int ms, Task task);
    int shownTabCount() const;
    void saveEdit(const std::optional<QString>& currentTitle);
    void reselectCurrentChannel();
    void sendOrder(const QJsonArray& entries);

    QSizeF m_screen;
    int m_sortType = 0;
    bool m_isMenuEdit = false;
    std::optional<Menu> m_menu;
    QList<SquareCell*> m_dataSource;
    int m_pageCount = 0;
    QStringList m_titles;
    int m_selectedSegment = 0;
    int m_currentPage = 0;
    QString m_redEnvelopeImage;
    double m_redEnvelopeAlpha = 1;
    bool m_tipBarVisible = false;
    BYDetailsList* m_detailsList = nullptr;
    BYDeleteBar* m_deleteBar = nullptr;
    BYArrow* m_arrow = nullptr;
    bool m_uploadInFlight = false;
    bool m_fetchingChannels = false;
    std::optional<QJsonArray> m_uploadPending;
};

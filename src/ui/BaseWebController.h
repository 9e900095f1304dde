#pragma once

#include "ui/BaseViewController.h"
#include "ui/WheelPull.h"

#include <QHash>
#include <QUrl>
#include <QVariant>

#include <functional>

// The in-app web page: a web view on a given URL, the 2 pt load progress bar under the
// navigation bar, the page's own title when none was set, back through the page history,
// and a "关闭" item once the page can go back.
//
// The controller decides; its view (WebPage.qml) only reports what the web view does
// (navigation requests, progress, load end, history) and carries out the requests the
// controller signals (load, go back, run a script). Only http and https pages load; a page
// cannot open new windows or reach local files.
class BaseWebController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Web pages are made in C++; WebPage.qml gets its page as `controller`.")
    Q_PROPERTY(QUrl requestUrl READ requestUrl NOTIFY loadRequested FINAL)
    Q_PROPERTY(QUrl pageUrl READ pageUrl NOTIFY pageChanged FINAL)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged FINAL)
    // The progress bar is on the navigation bar only while this page is on screen.
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY progressChanged FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pageChanged FINAL)
    // The script the view puts in every main-frame document as it is created, in the script
    // world `markWorld` (see startedByPage()).
    Q_PROPERTY(QString navigationMarkScript READ navigationMarkScript CONSTANT FINAL)
    Q_PROPERTY(int markWorld READ markWorld CONSTANT FINAL)
    // The pull-to-refresh of a page that has one (WheelPull), else null.
    Q_PROPERTY(WheelPull* pull READ pull CONSTANT FINAL)
public:
    // The bar under the navigation bar: 2 pt, RGB(87,168,249).
    static constexpr double progressBarHeight = 2;

    explicit BaseWebController(const QString& url = QString(), QObject* parent = nullptr);
    // Pushes the in-app web page of `url`, titled `title`, on the screen's stack, animated;
    // nothing when the screen is on no stack.
    static void pushPage(BaseViewController* screen, const QString& url, const QString& title);

    QUrl viewUrl() const override;

    // The page to load, as given.
    QString url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }

    void viewWillLoad() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Asks the view to load `url`. A text that is no loadable URL leaves the view empty.
    void load();
    // Asks the view to load another page (the opened URL stays what it was); a URL that may
    // not load is refused and nothing changes. True when asked.
    bool loadPage(const QUrl& url);
    // What the view is asked to load (empty until load(), or when refused).
    QUrl requestUrl() const { return m_requestUrl; }
    // The page the view shows now, as it reported.
    QUrl pageUrl() const { return m_pageUrl; }
    double progress() const { return m_progress; }
    bool progressShown() const { return m_progressShown; }
    bool canGoBack() const { return m_canGoBack; }

    // What started a navigation, as the web view reports it (same values as the web engine's
    // navigation types).
    enum NavigationType {
        LinkClickedNavigation = 0,
        TypedNavigation = 1,
        FormSubmittedNavigation = 2,
        BackForwardNavigation = 3,
        ReloadNavigation = 4,
        OtherNavigation = 5,
        RedirectNavigation = 6,
    };
    Q_ENUM(NavigationType)

    // The load policy: only http and https (and the blank page) may load, in any frame.
    static bool shouldLoad(const QUrl& url, bool isMainFrame);
    // The hook for pages that intercept command URLs: false stops the load. The base lets
    // everything through. Run commands only when isOwnOriginMainFrame() holds.
    virtual bool shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame);
    // True when the request comes from the main frame of a page of the same origin (scheme,
    // host and port) as the URL this screen opened (`pageUrl` is the page that asks, normally
    // pageUrl()).
    bool isOwnOriginMainFrame(const QUrl& pageUrl, bool mainFrame) const;
    // Same scheme, host and port (a missing port is the scheme's default); http(s) only.
    static bool isSameOrigin(const QUrl& a, const QUrl& b);

    // Reports from the view.
    // A navigation the web view is about to make: true lets it load. An unknown type counts
    // as OtherNavigation.
    // The web view is made and about to load its first page: the web engine is started if it is
    // not yet (the controller normally started it when it was made).
    Q_INVOKABLE void webViewCreated();
    Q_INVOKABLE bool acceptNavigation(const QUrl& url, int navigationType, bool isMainFrame);
    Q_INVOKABLE void pageStateChanged(const QUrl& pageUrl, bool canGoBack);
    Q_INVOKABLE void webViewProgress(double progress);
    // A page finished loading (logged at debug level), then webViewDidFinishLoad().
    Q_INVOKABLE void webViewLoaded(const QUrl& pageUrl, const QString& documentTitle);
    Q_INVOKABLE virtual void webViewDidFinishLoad(const QString& documentTitle);
    Q_INVOKABLE void webViewDidFailLoad(const QString& documentTitle);
    Q_INVOKABLE void scriptFinished(int requestId, const QVariant& result);
    // A mouse-wheel turn over the page (angleDeltaY in eighths of a degree, positive towards the
    // user); atTop, the page was scrolled to its top. The turn scrolls the page anyway; a page
    // with a pull-down adds up the turns that pull beyond its top (WheelPull::turn).
    Q_INVOKABLE void wheelTurned(bool atTop, double angleDeltaY);
    WheelPull* pull() const { return m_pull; }

    // Runs a script in the page; the callback (may be empty) gets its result.
    void evaluateJavaScript(const QString& script,
                            std::function<void(const QVariant&)> callback = {});

    // Who started a navigation. The web engine says whether the main frame navigates, not which
    // frame asked: a frame of another origin can aim a link at the whole page (target="_top").
    // So the main frame's document keeps, in a script world of its own that neither the page's
    // scripts nor any frame can reach, the addresses that it started navigations to (the
    // navigation API reports to a document the navigations that it or a frame of its origin
    // starts, never those a frame of another origin starts). startedByPage() asks it: the
    // callback gets true once when the main frame's document started a navigation to `url`
    // (each mark answers one question), false otherwise; not at all when the view went away.
    void startedByPage(const QUrl& url, std::function<void(bool)> callback);
    // Runs `command` once the main frame's document says it started the navigation to `url`;
    // logs that the command was ignored otherwise. The command dies with this page.
    void runIfStartedByPage(const QUrl& url, std::function<void()> command);
    static QString navigationMarkScript();
    // The question startedByPage() puts to the main frame's document, in `markWorld`.
    static QString takeMarkScript(const QUrl& url);
    static constexpr int kMarkWorld = 1; // the web engine's application world
    static int markWorld() { return kMarkWorld; }

    // Reloads the page; goes back one page when the history allows it (else nothing).
    void reload();
    void goBack();

    // The left items become the back item and a "关闭" text item (kept from then on).
    virtual void setLeftBarItems();

    // Back goes back one page while the history allows it, else leaves the screen.
    void pop() override;
    // Leaves the screen whatever the page history.
    void close() override;

protected:
    // Gives the page its pull-to-refresh: a release beyond `distance` points refreshes
    // (WheelPull::refreshRequested). Called once, before the view is made.
    WheelPull* addPullToRefresh(double distance);

signals:
    void loadRequested(const QUrl& url);
    void goBackRequested();
    void reloadRequested();
    void scriptRequested(int requestId, const QString& script);
    // A script for the main frame's document in `markWorld`; the view answers with
    // scriptFinished(requestId, result).
    void markScriptRequested(int requestId, const QString& script);
    void pageChanged();
    void progressChanged();

private:
    QString m_url;
    WheelPull* m_pull = nullptr;
    QUrl m_requestUrl;
    QUrl m_pageUrl;
    double m_progress = 0;
    bool m_progressShown = false;
    bool m_canGoBack = false;
    int m_nextScriptId = 1;
    QHash<int, std::function<void(const QVariant&)>> m_scriptCallbacks;
};

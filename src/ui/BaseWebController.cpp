/*
 * Drives an in-app web page from C++: the QML view reports what its web view does through the
 * invokable methods, and the controller answers by emitting request signals (load, reload, go
 * back, run a script). Every load request passes shouldLoad(), and each navigation first passes
 * the overridable shouldStartLoad() hook. Script answers are matched to callbacks by an increasing
 * request id held in m_scriptCallbacks until scriptFinished() takes it. The navigation-mark script
 * and startedByPage() let a subclass run a page command only when the main frame's own document
 * started that navigation.
 */
#include "ui/BaseWebController.h"

#include "ui/WebEngineStart.h"

#include "core/ApiSessionClient.h"
#include "core/LogCategories.h"
#include "ui/BaseNavigationController.h"
#include "ui/WindowPresenter.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

BaseWebController::BaseWebController(const QString& url, QObject* parent)
    : BaseViewController(parent)
    , m_url(url)
{
}

void BaseWebController::pushPage(BaseViewController* screen, const QString& url, const QString& title)
{
    // A screen on no stack gets no page at all; nothing is created.
    BaseNavigationController* navigation = screen->navigationController();
    if (!navigation)
        return;
    auto* page = new BaseWebController(url);
    page->setTitle(title);
    navigation->pushViewController(page, true);
}

QUrl BaseWebController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/Yarrowlet/ui/WebPage.qml"));
}

void BaseWebController::webViewCreated()
{
    WebEngineStart::ensureStarted();
}

void BaseWebController::viewWillLoad()
{
    // The engine's profile (user agent, cleared cache) is set up before the page's web view
    // exists: a view made first would start its page while the profile changes under it. Not
    // when the controller is made: the task tab's page is made with the shell, and the engine
    // would slow every start down by its own.
    WebEngineStart::ensureStarted();
}

void BaseWebController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    // The opened URL is requested only after the base class has finished its own load step.
    load();
}

void BaseWebController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // One signal serves both progress and progressShown, so the bar's visibility follows the
    // screen appearing and disappearing.
    m_progressShown = true;
    emit progressChanged();
}

void BaseWebController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    m_progressShown = false;
    emit progressChanged();
}

void BaseWebController::load()
{
    const QUrl url(m_url, QUrl::StrictMode);
    m_requestUrl = url.isValid() && shouldLoad(url, true) ? url : QUrl();
    emit loadRequested(m_requestUrl);
}

bool BaseWebController::loadPage(const QUrl& url)
{
    // Unlike load(), a refused URL changes neither m_requestUrl nor m_url and emits nothing.
    if (!url.isValid() || !shouldLoad(url, true))
        return false;
    m_requestUrl = url;
    emit loadRequested(m_requestUrl);
    return true;
}

bool BaseWebController::shouldLoad(const QUrl& url, bool)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !url.host().isEmpty();
    return url == QUrl(QStringLiteral("about:blank"));
}

bool BaseWebController::shouldStartLoad(const QUrl&, NavigationType, bool)
{
    // The base accepts every navigation; subclasses override this to intercept command URLs.
    return true;
}

bool BaseWebController::isSameOrigin(const QUrl& a, const QUrl& b)
{
    // Only `a` is checked for http(s) and a host here; the scheme, host and port comparison itself
    // is ApiSessionClient::isSameOrigin().
    const QString scheme = a.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || a.host().isEmpty())
        return false;
    return ApiSessionClient::isSameOrigin(a, b);
}

bool BaseWebController::isOwnOriginMainFrame(const QUrl& pageUrl, bool mainFrame) const
{
    // m_url is the URL the screen opened, not the page shown now, so a page that navigated
    // elsewhere is still compared with where the screen started; a subframe never counts.
    return mainFrame && isSameOrigin(QUrl(m_url), pageUrl);
}

bool BaseWebController::acceptNavigation(const QUrl& url, int navigationType, bool isMainFrame)
{
    // Values outside 0..6 (e.g. -1 or 9) become OtherNavigation, so the enum never holds an
    // undeclared value.
    const auto type = navigationType >= LinkClickedNavigation && navigationType <= RedirectNavigation
                          ? NavigationType(navigationType)
                          : OtherNavigation;
    // The screen's own hook first: it may take the URL as a command and refuse it.
    const bool wanted = shouldStartLoad(url, type, isMainFrame);
    // The hook sees every URL, even ones shouldLoad() refuses, yet cannot let through a URL that
    // shouldLoad() refuses.
    return wanted && shouldLoad(url, isMainFrame);
}

void BaseWebController::pageStateChanged(const QUrl& pageUrl, bool canGoBack)
{
    // An unchanged report emits nothing, so bindings on pageChanged are not re-run.
    if (m_pageUrl == pageUrl && m_canGoBack == canGoBack)
        return;
    m_pageUrl = pageUrl;
    m_canGoBack = canGoBack;
    emit pageChanged();
}

void BaseWebController::webViewProgress(double progress)
{
    // A report of 1.2 shows as 1.0 and -0.1 as 0.
    m_progress = std::clamp(progress, 0.0, 1.0);
    emit progressChanged();
}

void BaseWebController::webViewLoaded(const QUrl& pageUrl, const QString& documentTitle)
{
    qCDebug(lcPages).noquote() << "page loaded:" << pageUrl.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    webViewDidFinishLoad(documentTitle);
}

void BaseWebController::webViewDidFinishLoad(const QString& documentTitle)
{
    // Only a still-null title takes the document's; a set title, even an empty one, is kept. A
    // null document title is set as an empty, non-null string, so later loads leave it alone.
    if (title().isNull())
        setTitle(documentTitle.isNull() ? QStringLiteral("") : documentTitle);
    // Runs after every finished load while the last report allowed going back.
    if (m_canGoBack)
        setLeftBarItems();
}

void BaseWebController::wheelTurned(bool atTop, double angleDeltaY)
{
    // Without a pull-to-refresh, wheel turns are ignored here.
    if (m_pull)
        m_pull->turn(atTop, angleDeltaY);
}

WheelPull* BaseWebController::addPullToRefresh(double distance)
{
    // Once per page: the pull property is CONSTANT, so the view reads it a single time.
    Q_ASSERT(!m_pull);
    m_pull = new WheelPull(distance, this);
    return m_pull;
}

void BaseWebController::webViewDidFailLoad(const QString& documentTitle)
{
    // A failed load replaces the title whatever it was, unlike a finished one.
    setTitle(documentTitle.isNull() ? QStringLiteral("") : documentTitle);
}

void BaseWebController::evaluateJavaScript(const QString& script,
                                           std::function<void(const QVariant&)> callback)
{
    // Ids start at 1 and are shared with startedByPage(), so each answer finds its own callback;
    // without a callback nothing is stored and the answer is dropped.
    const int id = m_nextScriptId++;
    if (callback)
        m_scriptCallbacks.insert(id, std::move(callback));
    emit scriptRequested(id, script);
}

QString BaseWebController::navigationMarkScript()
{
    // Kept in this world only; the last 32 addresses are enough for the commands a page sends
    // in a row, and the list cannot grow.
    return QStringLiteral(R"JS((function () {
  var navigation = window.navigation;
  if (!navigation || window.__navigationMarks)
    return;
  var marks = [];
  var same = function (url) {
    try { url = new URL(url).href; } catch (e) {}
    try { return decodeURI(url); } catch (e) { return url; }
  };
  window.__navigationMarks = {
    take: function (url) {
      var at = marks.indexOf(same(url));
      if (at < 0)
        return false;
      marks.splice(at, 1);
      return true;
    }
  };
  navigation.addEventListener('navigate', function (event) {
    marks.push(same(event.destination.url));
    if (marks.length > 32)
      marks.shift();
  });
})();)JS");
}

QString BaseWebController::takeMarkScript(const QUrl& url)
{
    // The address goes in as a JSON text: nothing in it can end the string.
    const QByteArray quoted = QJsonDocument(QJsonArray{url.toString(QUrl::FullyEncoded)}).toJson(QJsonDocument::Compact);
    return QStringLiteral("(function (url) { return !!(window.__navigationMarks && window.__navigationMarks.take(url)); })(%1[0])")
        .arg(QString::fromUtf8(quoted));
}

void BaseWebController::startedByPage(const QUrl& url, std::function<void(bool)> callback)
{
    const int id = m_nextScriptId++;
    // Only a real boolean true counts; undefined, an error or any other value gives false.
    m_scriptCallbacks.insert(id, [callback = std::move(callback)](const QVariant& result) {
        if (callback)
            callback(result.typeId() == QMetaType::Bool && result.toBool());
    });
    emit markScriptRequested(id, takeMarkScript(url));
}

void BaseWebController::runIfStartedByPage(const QUrl& url, std::function<void()> command)
{
    startedByPage(url, [command = std::move(command)](bool byPage) {
        if (byPage)
            command();
        else
            qCInfo(lcPages).noquote() << "page command ignored: not started by the opened page";
    });
}

void BaseWebController::scriptFinished(int requestId, const QVariant& result)
{
    // take() removes the entry, so a second answer with the same id, or an unknown id, finds an
    // empty function and does nothing.
    const auto callback = m_scriptCallbacks.take(requestId);
    if (callback)
        callback(result);
}

void BaseWebController::reload()
{
    emit reloadRequested();
}

void BaseWebController::goBack()
{
    if (m_canGoBack)
        emit goBackRequested();
}

void BaseWebController::setLeftBarItems()
{
    setLeftTextItem(QStringLiteral("关闭"));
}

void BaseWebController::pop()
{
    // Back first walks the page history; only at its start does the screen itself leave.
    if (m_canGoBack)
        goBack();
    else
        BaseViewController::pop();
}

void BaseWebController::close()
{
    BaseNavigationController* stack = navigationController();
    if (!stack)
        return;
    // With a screen below it, the stack pops back instead of dismissing.
    if (stack->depth() >= 2) {
        stack->popViewControllerAnimated(true);
        return;
    }
    // The root of a presented stack has nothing to pop to: leaving means dismissing it.
    if (WindowPresenter::shared()->presentedNavigation() == stack)
        WindowPresenter::shared()->dismiss(true);
}

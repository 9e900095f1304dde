#include "ui/BaseWebController.h"

#include "ui/WebEngineStart.h"

#include "core/ApiSessionClient.h"
#include "ui/BaseNavigationController.h"
#include "ui/WindowPresenter.h"

#include <algorithm>

BaseWebController::BaseWebController(const QString& url, QObject* parent)
    : BaseViewController(parent)
    , m_url(url)
{
}

QUrl BaseWebController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/Yarrowlet/ui/WebPage.qml"));
}

void BaseWebController::webViewCreated()
{
    WebEngineStart::ensureStarted();
}

void BaseWebController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    load();
}

void BaseWebController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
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
    return true;
}

bool BaseWebController::isSameOrigin(const QUrl& a, const QUrl& b)
{
    const QString scheme = a.scheme().toLower();
    if ((scheme != u"http" && scheme != u"https") || a.host().isEmpty())
        return false;
    return ApiSessionClient::isSameOrigin(a, b);
}

bool BaseWebController::isOwnOriginMainFrame(const QUrl& pageUrl, bool mainFrame) const
{
    return mainFrame && isSameOrigin(QUrl(m_url), pageUrl);
}

bool BaseWebController::acceptNavigation(const QUrl& url, int navigationType, bool isMainFrame)
{
    const auto type = navigationType >= LinkClickedNavigation && navigationType <= RedirectNavigation
                          ? NavigationType(navigationType)
                          : OtherNavigation;
    // The screen's own hook first: it may take the URL as a command and refuse it.
    const bool wanted = shouldStartLoad(url, type, isMainFrame);
    return wanted && shouldLoad(url, isMainFrame);
}

void BaseWebController::pageStateChanged(const QUrl& pageUrl, bool canGoBack)
{
    if (m_pageUrl == pageUrl && m_canGoBack == canGoBack)
        return;
    m_pageUrl = pageUrl;
    m_canGoBack = canGoBack;
    emit pageChanged();
}

void BaseWebController::webViewProgress(double progress)
{
    m_progress = std::clamp(progress, 0.0, 1.0);
    emit progressChanged();
}

void BaseWebController::webViewDidFinishLoad(const QString& documentTitle)
{
    if (title().isNull())
        setTitle(documentTitle.isNull() ? QStringLiteral("") : documentTitle);
    if (m_canGoBack)
        setLeftBarItems();
}

void BaseWebController::wheelTurned(bool, double) {}

void BaseWebController::webViewDidFailLoad(const QString& documentTitle)
{
    setTitle(documentTitle.isNull() ? QStringLiteral("") : documentTitle);
}

void BaseWebController::evaluateJavaScript(const QString& script,
                                           std::function<void(const QVariant&)> callback)
{
    const int id = m_nextScriptId++;
    if (callback)
        m_scriptCallbacks.insert(id, std::move(callback));
    emit scriptRequested(id, script);
}

void BaseWebController::scriptFinished(int requestId, const QVariant& result)
{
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
    if (stack->depth() >= 2) {
        stack->popViewControllerAnimated(true);
        return;
    }
    // The root of a presented stack has nothing to pop to: leaving means dismissing it.
    if (WindowPresenter::shared()->presentedNavigation() == stack)
        WindowPresenter::shared()->dismiss(true);
}

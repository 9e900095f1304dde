/*
 * Runs the newbie-school web page: a pull reloads it, and every link tapped in its main frame
 * opens as a pushed page, so a tapped link never replaces the school itself.
 */
#include "member/NGCViewController.h"

#include "platform/Analytics.h"
#include "ui/BaseNavigationController.h"

NGCViewController::NGCViewController(const QString& url, QObject* parent)
    : BaseWebController(url, parent)
{
    connect(addPullToRefresh(reloadPullDistance), &WheelPull::refreshRequested, this, &NGCViewController::load);
}

void NGCViewController::viewDidLoad()
{
    BaseWebController::viewDidLoad();
    Analytics::event(QStringLiteral("tab_school"));
}

bool NGCViewController::shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame)
{
    // Sub-frame loads and anything that is not a link tap load in place.
    if (type != LinkClickedNavigation || !mainFrame)
        return true;
    // Only a page that may load at all gets a screen of its own.
    if (shouldLoad(url, true)) {
        if (BaseNavigationController* navigation = navigationController()) {
            auto* page = new BaseWebController(url.toString(QUrl::FullyEncoded));
            page->setHidesBottomBarWhenPushed(true);
            navigation->pushViewController(page, true);
        }
    }
    // False for every main-frame link tap, even when nothing was pushed because the load was
    // refused or there is no navigation controller; the tap is then simply dropped.
    return false;
}

void NGCViewController::scrollViewDidEndDragging(double contentOffsetY)
{
    // A drag that ends 50 pt pulled down reports -50, so the pull gets 50, which is past the 44 pt
    // threshold.
    pull()->release(-contentOffsetY);
}

/*
 * Web page for the message centre. After the base class's steps, it logs the "me_notice" event
 * once when the view loads, and clears the app icon badge each time the page is about to appear.
 */
#include "task/MNoticeViewController.h"

#include "platform/Analytics.h"
#include "platform/IconBadge.h"

MNoticeViewController::MNoticeViewController(const QString& url, QObject* parent)
    : BaseWebController(url, parent)
{
}

void MNoticeViewController::viewDidLoad()
{
    BaseWebController::viewDidLoad();
    Analytics::event(QStringLiteral("me_notice"));
}

void MNoticeViewController::viewWillAppear(bool animated)
{
    BaseWebController::viewWillAppear(animated);
    IconBadge::setNumber(0);
}

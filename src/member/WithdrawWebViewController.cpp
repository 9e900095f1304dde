/*
 * Hosts the withdrawal web page and intercepts its command navigations. shouldStartLoad asks
 * WithdrawPageBridge for a decision, lets ordinary pages load and drops refused commands. It
 * defers the remaining commands to run, once the page's own document is confirmed as their source.
 * run then logs out, shows an alert or opens the records screen; the records item opens that
 * screen directly.
 */
#include "member/WithdrawWebViewController.h"

#include "core/LogCategories.h"
#include "core/UserManger.h"
#include "member/CashRecordViewController.h"
#include "member/WithdrawPageBridge.h"
#include "platform/Analytics.h"
#include "ui/BaseNavigationController.h"
#include "ui/ShowAlert.h"

#include <QPointer>

WithdrawWebViewController::WithdrawWebViewController(const QString& url, QObject* parent)
    : BaseWebController(url, parent)
{
}

void WithdrawWebViewController::viewDidLoad()
{
    BaseWebController::viewDidLoad();
    Analytics::event(QStringLiteral("me_getm"));
    setRightItem(QStringLiteral(" 提现记录"), QStringLiteral("cash_record"));
}

void WithdrawWebViewController::rightItemTapped()
{
    cashRecord();
}

void WithdrawWebViewController::cashRecord()
{
    // The records screen is handed to the navigation stack; with no stack it would have no owner,
    // so it is deleted.
    auto* records = new CashRecordViewController;
    if (BaseNavigationController* navigation = navigationController())
        navigation->pushViewController(records, true);
    else
        delete records;
}

bool WithdrawWebViewController::shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame)
{
    using WithdrawPageBridge::Command;
    const WithdrawPageBridge::Decision decision =
        WithdrawPageBridge::decide({url, type, mainFrame, pageUrl()}, QUrl(this->url()));
    if (decision.command == Command::Load)
        return true;
    if (decision.command == Command::Ignore) {
        qCInfo(lcPages) << "withdrawal page: a command was not run";
        return false;
    }
    // A frame of another origin can aim a command at the whole page: it runs only once the main
    // frame's own document says it started this navigation. The callback dies with this page.
    runIfStartedByPage(url, [this, decision] { run(decision); });
    return false;
}

void WithdrawWebViewController::run(const WithdrawPageBridge::Decision& decision)
{
    using WithdrawPageBridge::Command;
    // The alert's button may be tapped after this screen is gone, so the callback holds a guarded
    // pointer and does nothing once it is null.
    QPointer<WithdrawWebViewController> screen(this);
    switch (decision.command) {
    case Command::Load:
    case Command::Ignore:
        return;
    case Command::Login:
        UserManger::manger()->setIsExit(true);
        if (BaseNavigationController* navigation = navigationController())
            navigation->popToRootViewControllerAnimated(true);
        return;
    case Command::ShowRecord:
        ShowAlert({QString(), decision.text, {QStringLiteral("确定")}, [screen](int) {
                       if (!screen)
                           return;
                       // The page is reloaded before the records screen is pushed over it.
                       screen->load();
                       auto* records = new CashRecordViewController;
                       records->setWithdrawSuccess(true);
                       if (BaseNavigationController* navigation = screen->navigationController())
                           navigation->pushViewController(records, true);
                       else
                           delete records;
                   }});
        return;
    case Command::Message:
        ShowAlert({QString(), decision.text, {QStringLiteral("确定")}, {}});
        return;
    }
}

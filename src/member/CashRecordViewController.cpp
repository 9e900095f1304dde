/*
 * Runs the withdrawal-records screen. The list loads pages of requests from the journal endpoint;
 * every load shows the spinner and MemberList ends it, and only a first page decides the empty
 * tip. A row tap fills the shared pop-up for that record. Button 1 on a cancellable record leads
 * to a confirmation alert, then the cancel request, after which the list reloads from page 1.
 * pop() goes to the navigation root after a withdrawal.
 */
#include "member/CashRecordViewController.h"

#include "core/Interface.h"
#include "member/MemberList.h"
#include "platform/Analytics.h"
#include "ui/BaseNavigationController.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QPointer>

CashRecordViewController::CashRecordViewController(QObject* parent)
    : BaseViewController(parent)
    , m_list(new TypedPagedListModel<CashRecord>(this))
    , m_alert(new TXRecodAlertView(this))
{
    // With false, a failure without an answer gives no toast here, unlike the income screen.
    MemberList::setUp(m_list, this, QStringLiteral("api/journal/getJournal"), Interface::Method::POST,
                      false);
    // Every load shows the spinner, the footer's included.
    connect(m_list, &PagedListModel::loadingChanged, this, [this] {
        if (m_list->loading())
            StatusHud::show();
    });
    // Later pages never change the tip: an empty refresh shows it and a non-empty refresh hides
    // it.
    connect(m_list, &PagedListModel::pageLoaded, this, [this](bool firstPage, int) {
        if (firstPage)
            setNullTipShown(m_list->count() == 0);
    });
}

void CashRecordViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("me_getmlist"));
    setTitle(QStringLiteral("雅洛提现记录"));
    loadNew();
}

void CashRecordViewController::pop()
{
    BaseNavigationController* navigation = navigationController();
    // Without a navigation controller, the plain pop runs even after a withdrawal.
    if (m_withdrawSuccess && navigation) {
        navigation->popToRootViewControllerAnimated(true);
        return;
    }
    BaseViewController::pop();
}

void CashRecordViewController::loadNew()
{
    m_list->refresh();
}

void CashRecordViewController::loadMore()
{
    if (m_list->canFetchMore({}))
        m_list->fetchMore({});
}

void CashRecordViewController::setNullTipShown(bool shown)
{
    // The signal fires only on a real change, so repeated empty refreshes do not notify the view
    // again.
    if (m_nullTipShown == shown)
        return;
    m_nullTipShown = shown;
    emit nullTipShownChanged();
}

void CashRecordViewController::didSelectRow(int row)
{
    const CashRecord* record = m_list->at(row);
    if (!record)
        return;
    // The callback captures a copy of the record and its flag, not the row pointer, so it does not
    // depend on the list's contents after a refresh.
    const bool cancellable = WithdrawStatus::of(record->status).cancellable;
    const CashRecord chosen = *record;
    // When setUpFor returns false, nothing is shown and the callback is not used.
    if (!m_alert->setUpFor(chosen, [this, cancellable, chosen](TXRecodAlertView*, int button) {
            if (cancellable && button == 1)
                applyCancleWithDraw(chosen);
        }))
        return;
    m_alert->show();
}

void CashRecordViewController::applyCancleWithDraw(const CashRecord& record)
{
    // The guarded pointer lets the alert and request callbacks notice that the screen was deleted;
    // the id is copied for the same reason.
    QPointer<CashRecordViewController> screen(this);
    const QString id = record.id;
    ShowAlert({QStringLiteral("取消提现"),
               QStringLiteral("取消提现成功后，原来申请的提现金额会自动返回您的账户"),
               {QStringLiteral("取消"), QStringLiteral("继续")},
               [screen, id](int button) {
                   // Only button 1 ("继续") goes on; "取消" or a deleted screen ends here.
                   if (button != 1 || !screen)
                       return;
                   StatusHud::show();
                   // The final lambda dismisses the spinner shown just above; the answer handler
                   // does not do so itself.
                   Interface::request(
                       QStringLiteral("api/journal/cancelJournal"), Interface::Method::POST,
                       {{QStringLiteral("token"), MemberList::token()}, {QStringLiteral("id"), id}},
                       screen,
                       [screen](const QJsonValue& answer, const Error& error) {
                           // On failure, succeeded has already shown the reason as a toast.
                           if (!MemberList::succeeded(screen, answer, error))
                               return;
                           screen->showHint(QStringLiteral("取消提现成功"));
                           // After this request's spinner has ended: the reload shows its own.
                           QMetaObject::invokeMethod(screen, &CashRecordViewController::loadNew,
                                                     Qt::QueuedConnection);
                       },
                       [] { StatusHud::dismiss(); });
               }});
}

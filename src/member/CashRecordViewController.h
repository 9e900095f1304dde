#pragma once

#include "member/TXRecodAlertView.h"
#include "model/MemberRecords.h"
#include "ui/BaseViewController.h"
#include "ui/PagedListModel.h"

// The withdrawal records: the member's requests page by page ("api/journal/getJournal") under a
// "时间 / 状态 / 金额" header. A tap opens the request's pop-up; a queued or running request can be
// cancelled there ("api/journal/cancelJournal"). Opened right after a withdrawal
// (`withdrawSuccess`), its back item returns to the root of the stack.
class CashRecordViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(PagedListModel* list READ list CONSTANT FINAL)
    Q_PROPERTY(TXRecodAlertView* recordAlert READ recordAlert CONSTANT FINAL)
    Q_PROPERTY(bool nullTipShown READ nullTipShown NOTIFY nullTipShownChanged FINAL)
public:
    explicit CashRecordViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/member/CashRecordView.qml"));
    }

    bool withdrawSuccess() const { return m_withdrawSuccess; }
    void setWithdrawSuccess(bool success) { m_withdrawSuccess = success; }

    void viewDidLoad() override;
    void pop() override;

    PagedListModel* list() const { return m_list; }
    TypedPagedListModel<CashRecord>* rows() const { return m_list; }
    TXRecodAlertView* recordAlert() const { return m_alert; }
    // "您目前还没有\n 提现申请哦!" over the empty table after a first page without rows.
    bool nullTipShown() const { return m_nullTipShown; }

    Q_INVOKABLE void loadNew();
    Q_INVOKABLE void loadMore();
    // A row tap: the pop-up of its status (nothing for a status outside the table).
    Q_INVOKABLE void didSelectRow(int row);
    // Asks whether to cancel the request, then cancels it.
    void applyCancleWithDraw(const CashRecord& record);

signals:
    void nullTipShownChanged();

private:
    void setNullTipShown(bool shown);

    TypedPagedListModel<CashRecord>* m_list;
    TXRecodAlertView* m_alert;
    bool m_withdrawSuccess = false;
    bool m_nullTipShown = false;
};

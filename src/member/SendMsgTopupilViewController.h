#pragma once

#include "model/MemberRecords.h"
#include "ui/BaseViewController.h"
#include "ui/PagedListModel.h"

// The wake-up messages: the service's prepared sentences ("api/push/getPushTemplate"), of which
// the member picks exactly one and sends it to his pupils ("api/push/push"). Presented in its
// own stack by the pupils screen; after a sent message it closes itself 1 s after "发送成功".
class SendMsgTopupilViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(PagedListModel* list READ list CONSTANT FINAL)
    // The table shows once the sentences arrived.
    Q_PROPERTY(bool tableShown READ tableShown NOTIFY tableShownChanged FINAL)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY selectionChanged FINAL)
public:
    static constexpr int closeDelayMs = 1000;

    explicit SendMsgTopupilViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/member/SendMsgTopupilView.qml"));
    }

    void viewDidLoad() override;
    // The left item and the close item: the presented stack goes away.
    void pop() override;

    PagedListModel* list() const { return m_list; }
    TypedPagedListModel<Message>* rows() const { return m_list; }
    bool tableShown() const { return m_tableShown; }
    bool sendEnabled() const { return m_selected >= 0; }
    // The selected row, or -1.
    int selectedRow() const { return m_selected; }

    Q_INVOKABLE void loadMsg();
    // A row tap: that sentence becomes the only selected one.
    Q_INVOKABLE void didSelectRow(int row);
    Q_INVOKABLE void sendMsg();

signals:
    void tableShownChanged();
    void selectionChanged();

private:
    TypedPagedListModel<Message>* m_list;
    bool m_tableShown = false;
    int m_selected = -1;
    bool m_sending = false;
};

#include "member/SendMsgTopupilViewController.h"

#include "core/Interface.h"
#include "member/MemberList.h"
#include "platform/Clock.h"
#include "ui/StatusHud.h"

#include <QPointer>
#include <QTimer>

SendMsgTopupilViewController::SendMsgTopupilViewController(QObject* parent)
    : BaseViewController(parent)
    , m_list(new TypedPagedListModel<Message>(this))
{
    m_list->setRequest(QStringLiteral("api/push/getPushTemplate"), Interface::Method::POST, [](int) {
        return RequestParameters{{QStringLiteral("token"), MemberList::token()}};
    });
    PagedListModel::Rules rules;
    rules.nextPages = false;
    m_list->setRules(rules);
    connect(m_list, &PagedListModel::loadingChanged, this, [this] {
        if (!m_list->loading())
            StatusHud::dismiss();
    });
    connect(m_list, &PagedListModel::pageLoaded, this, [this] {
        // A new list has no selection.
        m_selected = -1;
        emit selectionChanged();
        if (!m_tableShown) {
            m_tableShown = true;
            emit tableShownChanged();
        }
    });
    connect(m_list, &PagedListModel::pageFailed, this, [](const QString& text, bool) {
        // After the dismissal of the spinner that the load showed.
        QTimer::singleShot(0, [text] { StatusHud::showError(text); });
    });
}

void SendMsgTopupilViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择一句话唤醒徒弟"));
    loadMsg();
}

void SendMsgTopupilViewController::pop()
{
    dismissViewController(true);
}

void SendMsgTopupilViewController::loadMsg()
{
    StatusHud::show();
    m_list->refresh();
}

void SendMsgTopupilViewController::didSelectRow(int row)
{
    if (!m_list->at(row))
        return;
    if (m_selected >= 0)
        m_list->changeRow(m_selected, [](Message& message) { message.selected = false; });
    m_list->changeRow(row, [](Message& message) { message.selected = true; });
    m_selected = row;
    emit selectionChanged();
}

void SendMsgTopupilViewController::sendMsg()
{
    const Message* message = m_list->at(m_selected);
    if (!message) {
        StatusHud::showError(QStringLiteral("请选择一句话"));
        return;
    }
    if (m_sending)
        return;
    m_sending = true;
    StatusHud::show();
    Interface::request(
        QStringLiteral("api/push/push"), Interface::Method::POST,
        {{QStringLiteral("token"), MemberList::token()}, {QStringLiteral("template_id"), message->id}}, this,
        [this](const QJsonValue& answer, const Error& error) {
            if (!MemberList::succeeded(this, answer, error))
                return;
            showHint(QStringLiteral("发送成功"));
            QPointer<SendMsgTopupilViewController> screen(this);
            Clock::shared()->after(closeDelayMs, this, [screen] {
                if (screen)
                    screen->dismissViewController(true);
            });
        },
        [this] {
            m_sending = false;
            StatusHud::dismiss();
        });
}

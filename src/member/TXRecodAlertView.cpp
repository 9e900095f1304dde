/*
 * Holds a withdrawal pop-up's content and visibility as properties for the view, all announced by
 * the one changed signal. A caller fills it with setUp or setUpFor and then calls show. The view
 * derives its icon, colours and head text from the type. A button calls cancel or other, which
 * close the pop-up and pass the button's index to the stored handler.
 */
#include "member/TXRecodAlertView.h"

TXRecodAlertView::TXRecodAlertView(QObject* parent)
    : QObject(parent)
{
}

void TXRecodAlertView::setUp(const QString& title, int type, const CashRecord& message,
                             const QString& cancelText, const QString& otherText, Handler handler)
{
    m_titleText = title;
    m_type = type;
    m_message = message;
    m_cancelText = cancelText;
    m_otherText = otherText;
    m_handler = std::move(handler);
    emit changed();
}

bool TXRecodAlertView::setUpFor(const CashRecord& record, Handler handler)
{
    // WithdrawStatus supplies the title, type and whether the request can be cancelled; an unknown
    // status leaves the pop-up as it was.
    const WithdrawStatus status = WithdrawStatus::of(record.status);
    if (!status.known)
        return false;
    setUp(status.alertTitle, status.alertType, record, QStringLiteral("知道了"),
          status.cancellable ? QStringLiteral("取消提现") : QString(), std::move(handler));
    return true;
}

QString TXRecodAlertView::titleImage() const
{
    switch (m_type) {
    case 0: return QStringLiteral("alert_sucess");
    case 1: return QStringLiteral("alert_error");
    case 2: return QStringLiteral("alert_ing");
    default: return QString();
    }
}

QString TXRecodAlertView::titleColor() const
{
    switch (m_type) {
    case 0: return QStringLiteral("#31be00");
    case 1: return QStringLiteral("#ffab23");
    case 2: return QStringLiteral("#df3435");
    default: return QStringLiteral("transparent");
    }
}

QString TXRecodAlertView::headText() const
{
    switch (m_type) {
    case 2: return m_message.reason;
    case 0:
    case 1: return QStringLiteral("您的提现信息");
    default: return QString();
    }
}

// Types 0 and 2 reuse their title bar colour; type 1 and any other type get black.
QString TXRecodAlertView::headColor() const
{
    switch (m_type) {
    case 2: return QStringLiteral("#df3435");
    case 0: return QStringLiteral("#31be00");
    default: return QStringLiteral("black");
    }
}

QStringList TXRecodAlertView::lines() const
{
    // Any account client other than "alipay" is shown as 微信.
    const QString channel = m_message.targetAccountClient == QLatin1String("alipay")
                                ? QStringLiteral("支付宝")
                                : QStringLiteral("微信");
    return {QStringLiteral("金额：%1元").arg(m_message.amount),
            QStringLiteral("类型：%1").arg(channel),
            QStringLiteral("账号：%1").arg(m_message.targetAccount),
            QStringLiteral("收款人姓名：%1").arg(m_message.userRemark)};
}

void TXRecodAlertView::show()
{
    // Showing twice emits nothing.
    if (m_shown)
        return;
    m_shown = true;
    emit changed();
}

void TXRecodAlertView::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
}

void TXRecodAlertView::cancel()
{
    // The pop-up is closed before the handler runs, so the handler can call show() again; show()
    // returns early on a pop-up that is still shown.
    dismiss();
    // A copy: the handler may set the pop-up up again.
    if (const Handler handler = m_handler)
        handler(this, 0);
}

void TXRecodAlertView::other()
{
    dismiss();
    if (const Handler handler = m_handler)
        handler(this, 1);
}

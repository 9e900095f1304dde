#pragma once

#include "share/SharePopup.h"
#include "model/Campaign.h"
#include "model/Gift.h"

#include <QtQml/qqmlregistration.h>

#include <variant>

// The red packet card. A campaign is grabbed ("api/gift/loot", "campaign_id"), a gift opened
// ("api/gift/receive", "gift_id"). States: closed → requesting → opened (the amount shows),
// taken (-1204: the open button stays disabled, the service's message replaces the sender line)
// or dismissed (missing id or token, no answer, another code). A tap outside, the close button
// and "确定" dismiss it; "确定" also posts "reload_profile".
class SystemEnvelope : public SharePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Red packets are opened by the member tab")
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool isCampaign READ isCampaign CONSTANT FINAL)
    Q_PROPERTY(QString openTitle READ openTitle CONSTANT FINAL)
    Q_PROPERTY(QString headerHint READ headerHint NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString footerHint READ footerHint NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString remark READ remark NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString amount READ amount NOTIFY stateChanged FINAL)
public:
    enum State { Closed, Requesting, Opened, Taken };
    Q_ENUM(State)

    // The reply code of a red packet that can no longer be taken.
    static constexpr int ReplyCodeRedPacketTaken = -1204;

    explicit SystemEnvelope(const Campaign& campaign);
    explicit SystemEnvelope(const Gift& gift);

    QString viewUrl() const override;

    State state() const { return m_state; }
    bool isCampaign() const { return std::holds_alternative<Campaign>(m_gift); }
    // "抢红包" for a campaign, "拆红包" for a gift.
    QString openTitle() const;
    // The record's title ("给您发了一个红包" when empty); the service's message once taken.
    QString headerHint() const { return m_headerHint; }
    // The progress text of the member's campaign (empty without one).
    QString footerHint() const { return m_footerHint; }
    QString remark() const { return m_remark; }
    // "￥" and the won money exactly as sent.
    QString amount() const { return m_amount; }
    QString giftId() const;

    // The open button.
    Q_INVOKABLE void open_redPackage();

    // "确定": posts "reload_profile", then dismisses.
    Q_INVOKABLE void confirm();

signals:
    void stateChanged();

private:
    void setup(const QString& title);
    void setState(State state);

    std::variant<Campaign, Gift> m_gift;
    State m_state = Closed;
    QString m_headerHint;
    QString m_footerHint;
    QString m_remark;
    QString m_amount;
};

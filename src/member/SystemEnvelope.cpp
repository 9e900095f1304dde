/*
 * Drives one red packet card built from either a campaign or a gift record. Construction fixes the
 * header and footer texts. open_redPackage posts the single request that the record's kind calls
 * for and sets the state from the reply. All the texts the view reads are re-announced through
 * stateChanged. The record lives in a std::variant, so isCampaign and giftId read whichever
 * alternative was given.
 */
#include "member/SystemEnvelope.h"

#include "core/ApiReply.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/BaseModel.h"
#include "ui/StatusHud.h"

#include "core/LogCategories.h"

SystemEnvelope::SystemEnvelope(const Campaign& campaign)
    : m_gift(campaign)
{
    setup(campaign.title);
}

SystemEnvelope::SystemEnvelope(const Gift& gift)
    : m_gift(gift)
{
    setup(gift.title);
}

void SystemEnvelope::setup(const QString& title)
{
    // An empty title gets the fixed greeting instead.
    m_headerHint = title.isEmpty() ? QStringLiteral("给您发了一个红包") : title;
    // The footer comes from the logged-in member's own campaign, not from this packet's record,
    // and is read only once here.
    const Campaign campaign = UserManger::manger()->user().campaign;
    m_footerHint = campaign.pecent.isNull() ? QString(QLatin1String("")) : campaign.pecent;
}

QString SystemEnvelope::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/member/SystemEnvelopeView.qml");
}

QString SystemEnvelope::openTitle() const
{
    return isCampaign() ? QStringLiteral("抢红包") : QStringLiteral("拆红包");
}

QString SystemEnvelope::giftId() const
{
    // Both record types have an id field, so one generic lambda reads it from whichever
    // alternative is held.
    return std::visit([](const auto& record) { return record.id; }, m_gift);
}

void SystemEnvelope::setState(State state)
{
    // The header, footer, remark and amount properties share this signal, so callers set those
    // texts before calling setState.
    m_state = state;
    emit stateChanged();
}

void SystemEnvelope::open_redPackage()
{
    // Only a closed card sends a request; a second tap while Requesting does nothing.
    if (m_state != Closed)
        return;
    setState(Requesting);
    const QString token = UserManger::manger()->user().token;
    if (giftId().isEmpty() || token.isEmpty()) {
        StatusHud::showError(QStringLiteral("网络异常，请稍后再试"));
        dismiss();
        return;
    }
    RequestParameters parameters;
    parameters.set(QStringLiteral("token"), token);
    parameters.set(isCampaign() ? QStringLiteral("campaign_id") : QStringLiteral("gift_id"), giftId());
    const QString path = isCampaign() ? QStringLiteral("api/gift/loot") : QStringLiteral("api/gift/receive");
    Interface::request(
        path, Interface::Method::POST, parameters, this,
        [this](const QJsonValue& answer, const Error& error) {
            const ApiReply reply(answer, error);
            if (reply.isNone())
                qCInfo(lcMember).noquote() << "red packet:" << error.description;
            // The amount is shown only when the answer says it was won.
            if (reply.confirmed()) {
                const Gift won = makeRecord<Gift>(reply.data());
                m_remark = won.remark;
                m_amount = QStringLiteral("￥") + won.money;
                setState(Opened);
            } else if (!reply.isNone() && reply.code() == ReplyCodeRedPacketTaken) {
                m_headerHint = reply.message();
                m_footerHint.clear();
                setState(Taken);
            } else {
                StatusHud::showError(reply.failureText());
                setState(Closed);
                dismiss();
            }
        });
}

void SystemEnvelope::confirm()
{
    Utilities::postNotification(QStringLiteral("reload_profile"));
    dismiss();
}

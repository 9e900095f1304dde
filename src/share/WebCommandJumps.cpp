// The page commands that open other screens: an article by id, the native screens named by
// "task?target=Jump", and the daily sign-in with its invite share.
#include "share/WebCommandController.h"

#include "core/ApiReply.h"
#include "share/InviteShare.h"
#include "share/ShareManger.h"
#include "share/SystemShare.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/LogCategories.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/Home.h"
#include "model/JsonReaders.h"
#include "ui/BaseNavigationController.h"
#include "ui/OverlayPopup.h"
#include "ui/ScreenRegistry.h"
#include "ui/StatusHud.h"

#include <QDebug>
#include <QPointer>

namespace {
constexpr int kReplyCodeAlreadySignedIn = -132;
} // namespace

void WebCommandController::openArticle(const QString& contentId)
{
    StatusHud::show();
    Interface::request(
        QStringLiteral("api/content/getContentDetail"), Interface::Method::GET,
        RequestParameters{{QStringLiteral("token"), UserManger::manger()->user().token},
                          {QStringLiteral("contentId"), contentId}},
        this,
        [this](const QJsonValue& answer, const Error& error) {
            StatusHud::dismiss();
            const ApiReply reply(answer, error);
            if (!reply.accepted()) {
                StatusHud::showError(reply.failureText());
                return;
            }
            const Home article = makeRecord<Home>(reply.data());
            push(ScreenRegistry::openScreen(ScreenName::Article, {.value = QVariant::fromValue(article)}));
        },
        // A GET answered with an expired login calls no handler: the spinner still ends.
        [] {
            if (StatusHud::shared()->isActive() && StatusHud::shared()->kind() == StatusHud::Spinner)
                StatusHud::dismiss();
        });
}

void WebCommandController::jump(const QString& target)
{
    // The native screens come from the screen registry: their features plug them in.
    if (target == u"me_info") {
        push(ScreenRegistry::openScreen(ScreenName::ProfileForm, {.title = QStringLiteral("编辑资料")}));
    } else if (target == u"me_check") {
        signIn();
    } else if (target == u"me_earnpk") {
        // Untitled on both pages ("me_tem" is the one whose title differs).
        push(ScreenRegistry::openScreen(ScreenName::Settings, {.title = QStringLiteral("")}));
    } else if (target == u"me_school") {
        push(ScreenRegistry::openScreen(
            ScreenName::School,
            {.url = AppConfig::entry(ConfigManger::manger()->config().h5Url, QStringLiteral("newMemberSchool"))}));
    } else if (target == u"me_sonplan") {
        if (m_rules.opensRecruitPage)
            push(ScreenRegistry::openScreen(ScreenName::Recruiting));
    } else if (target == u"me_sonwakeup") {
        push(ScreenRegistry::openScreen(ScreenName::Pupils));
    } else if (target == u"me_moneylist") {
        push(ScreenRegistry::openScreen(ScreenName::IncomeDetails));
    } else if (target == u"me_connectus") {
        // An address too short to cut opens nothing.
        push(ScreenRegistry::openScreen(ScreenName::Contact));
    } else if (target == u"me_tem") {
        push(ScreenRegistry::openScreen(ScreenName::Settings, {.title = m_rules.settingsTitle}));
    } else if (target == u"text_list") {
        if (m_rules.list == WebCommandRules::ListTarget::PopToRoot) {
            if (BaseNavigationController* stack = navigationController())
                stack->popToRootViewControllerAnimated(true);
        } else {
            Utilities::postNotification(QStringLiteral("js_bridge"), 0);
        }
    }
}

void WebCommandController::signIn()
{
    Interface::request(
        QStringLiteral("api/member/signIn"), Interface::Method::POST,
        RequestParameters{{QStringLiteral("token"), UserManger::manger()->user().token}}, this,
        [this](const QJsonValue& answer, const Error& error) {
            const ApiReply reply(answer, error);
            if (reply.accepted()) {
                const QJsonValue data = reply.data();
                showSignInCard(false, data.isObject() ? data.toObject().value(QStringLiteral("income")) : QJsonValue());
            } else if (!reply.isNone() && reply.code() == kReplyCodeAlreadySignedIn) {
                showSignInCard(true, QJsonValue());
            } else {
                StatusHud::showError(reply.failureText());
            }
        });
}

void WebCommandController::showSignInCard(bool alreadySigned, const QJsonValue& income)
{
    // The member tab's cards; their button runs this page's invite share.
    const ScreenArgs args{.value = QVariant::fromValue(income),
                          .action = [self = QPointer<WebCommandController>(this)] {
                              if (self)
                                  self->share();
                          }};
    QObject* made = ScreenRegistry::open(alreadySigned ? ScreenName::SignInDone : ScreenName::SignInReward, args);
    if (auto* card = qobject_cast<OverlayPopup*>(made))
        card->show();
    else
        delete made;
}

void WebCommandController::share()
{
    const QImage poster = UserManger::manger()->shareToWxTimelineImage();
    // An invite share without its poster would send nothing the service could credit.
    if (!InvitePosterReady(poster))
        return;
    if (m_rules.invite == WebCommandRules::InviteShare::SystemSheet) {
        SystemShare::shareInvite(poster, ShareChannelQQ);
        return;
    }
    // Straight to WeChat Moments: no panel, so no test of the installed app either.
    ShareObject invite;
    invite.share_id = QStringLiteral("noid");
    invite.purpose = SharePurposeInvite;
    invite.report = true;
    invite.image = poster;
    ShareManger::manger()->shareWithType(ShareChannelWeChatTimeline, invite);
}

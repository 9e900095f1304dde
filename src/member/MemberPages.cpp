/*
 * Fills the screen registry with one factory per member-centre screen name, and each factory
 * builds a new screen or card every time it is called. Each one reads only the ScreenArgs fields
 * it needs. The withdrawal page and the school take their address from args.url. The two sign-in
 * cards take args.action as the block they run, and the reward card also takes its income from
 * args.value. The other pages ignore their arguments.
 */
#include "member/MemberPages.h"

#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/NGCViewController.h"
#include "member/PupilRankViewController.h"
#include "member/PupilViewController.h"
#include "member/SendMsgTopupilViewController.h"
#include "member/UserRankViewController.h"
#include "member/WithdrawWebViewController.h"
#include "member/YarroSiginAlertView.h"
#include "ui/ScreenRegistry.h"

#include <QJsonValue>

void installMemberPages()
{
    using Args = ScreenArgs;
    ScreenRegistry::plug(ScreenName::IncomeDetails, [](const Args&) { return new CashDetailViewController; });
    ScreenRegistry::plug(ScreenName::Withdrawal, [](const Args& a) { return new WithdrawWebViewController(a.url); });
    ScreenRegistry::plug(ScreenName::CashRecord, [](const Args&) { return new CashRecordViewController; });
    ScreenRegistry::plug(ScreenName::Recruiting, [](const Args&) { return new PupilViewController; });
    ScreenRegistry::plug(ScreenName::Pupils, [](const Args&) { return new PupilRankViewController; });
    ScreenRegistry::plug(ScreenName::WakeUpMessages, [](const Args&) { return new SendMsgTopupilViewController; });
    ScreenRegistry::plug(ScreenName::Ranking, [](const Args&) { return new UserRankViewController; });
    ScreenRegistry::plug(ScreenName::School, [](const Args& a) { return new NGCViewController(a.url); });
    ScreenRegistry::plug(ScreenName::SignInReward, [](const Args& a) {
        auto* card = new YarroSiginAlertView;
        // The income arrives in the arguments' value and reaches the card as a JSON value.
        card->setIncome(a.value.toJsonValue());
        card->setBlock(a.action);
        return card;
    });
    // The card for a sign-in already done shows no income, so it gets only the action.
    ScreenRegistry::plug(ScreenName::SignInDone, [](const Args& a) {
        auto* card = new YarroSiginedAlertView;
        card->setBlock(a.action);
        return card;
    });
}

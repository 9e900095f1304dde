/*
 * Registers a factory with ProfileTargets for each member-centre target, so that asking for a
 * target builds a new page of the matching kind. Most factories ignore their arguments; the
 * withdrawal page and the school page are built from the url in ProfileTargetArgs.
 */
#include "app/MemberPages.h"

#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/NGCViewController.h"
#include "member/PupilRankViewController.h"
#include "member/PupilViewController.h"
#include "member/SendMsgTopupilViewController.h"
#include "member/UserRankViewController.h"
#include "member/ProfileTargets.h"
#include "member/WithdrawWebViewController.h"

void installMemberPages()
{
    using Args = ProfileTargetArgs;
    // Each call of a factory returns a new page, so asking for the same target again gives a
    // second instance.
    ProfileTargets::plug(ProfileTarget::IncomeDetails, [](const Args&) { return new CashDetailViewController; });
    ProfileTargets::plug(ProfileTarget::Withdrawal, [](const Args& a) { return new WithdrawWebViewController(a.url); });
    ProfileTargets::plug(ProfileTarget::CashRecord, [](const Args&) { return new CashRecordViewController; });
    ProfileTargets::plug(ProfileTarget::Recruiting, [](const Args&) { return new PupilViewController; });
    ProfileTargets::plug(ProfileTarget::Pupils, [](const Args&) { return new PupilRankViewController; });
    ProfileTargets::plug(ProfileTarget::WakeUpMessages, [](const Args&) { return new SendMsgTopupilViewController; });
    ProfileTargets::plug(ProfileTarget::Ranking, [](const Args&) { return new UserRankViewController; });
    ProfileTargets::plug(ProfileTarget::School, [](const Args& a) { return new NGCViewController(a.url); });
}

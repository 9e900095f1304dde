/*
 * Registers member screens under string keys that take no arguments: the profile tab, the sign-in
 * reward card with a fixed income of "0.3", the already-signed card with no action, and a
 * red-packet envelope for a campaign whose id is "1".
 */
#include "member/MemberScreens.h"

#include "member/ProfileViewController.h"
#include "member/SystemEnvelope.h"
#include "member/YarroSiginAlertView.h"
#include "ui/ScreenRegistry.h"

void registerMemberScreens()
{
    ScreenRegistry::add(QStringLiteral("member/profile"), [] { return new ProfileViewController; });
    ScreenRegistry::add(QStringLiteral("member/signinReward"), [] {
        auto* card = new YarroSiginAlertView;
        card->setIncome(QStringLiteral("0.3"));
        return card;
    });
    ScreenRegistry::add(QStringLiteral("member/signinDone"), [] { return new YarroSiginedAlertView; });
    ScreenRegistry::add(QStringLiteral("member/envelope"), [] {
        Campaign campaign;
        campaign.id = QStringLiteral("1");
        return new SystemEnvelope(campaign);
    });
}

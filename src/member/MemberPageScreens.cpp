#include "member/MemberPageScreens.h"

#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/UserRankViewController.h"
#include "member/WithdrawWebViewController.h"
#include "ui/ScreenRegistry.h"

void registerMemberPageScreens()
{
    ScreenRegistry::add(QStringLiteral("member/cashDetail"), [] { return new CashDetailViewController; });
    ScreenRegistry::add(QStringLiteral("member/cashRecord"), [] { return new CashRecordViewController; });
    ScreenRegistry::add(QStringLiteral("member/withdraw"), [] {
        return new WithdrawWebViewController(QStringLiteral("http://127.0.0.1:1/cash.html#token"));
    });
    ScreenRegistry::add(QStringLiteral("member/userRank"), [] { return new UserRankViewController; });
}

/*
 * Registers the member pages under their route names, each with a factory that makes a new screen
 * on every call. The withdraw and school pages receive fixed addresses, and the new-person page
 * receives a fixed address-book record.
 */
#include "member/MemberPageScreens.h"

#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/NGCViewController.h"
#include "member/NewPersonViewController.h"
#include "member/PupilRankViewController.h"
#include "member/PupilViewController.h"
#include "member/SendMsgTopupilViewController.h"
#include "member/UserRankViewController.h"
#include "member/WithdrawWebViewController.h"
#include "ui/ScreenRegistry.h"

void registerMemberPageScreens()
{
    // Each factory call makes a new screen with no parent.
    ScreenRegistry::add(QStringLiteral("member/cashDetail"), [] { return new CashDetailViewController; });
    ScreenRegistry::add(QStringLiteral("member/cashRecord"), [] { return new CashRecordViewController; });
    ScreenRegistry::add(QStringLiteral("member/withdraw"), [] {
        return new WithdrawWebViewController(QStringLiteral("http://127.0.0.1:1/cash.html#token"));
    });
    ScreenRegistry::add(QStringLiteral("member/userRank"), [] { return new UserRankViewController; });
    ScreenRegistry::add(QStringLiteral("member/pupils"), [] { return new PupilRankViewController; });
    ScreenRegistry::add(QStringLiteral("member/recruit"), [] { return new PupilViewController; });
    ScreenRegistry::add(QStringLiteral("member/wakeUp"), [] { return new SendMsgTopupilViewController; });
    ScreenRegistry::add(QStringLiteral("member/newPerson"), [] {
        return new NewPersonViewController(AddressBookPerson{QStringLiteral("芳"), {}, QStringLiteral("王"), {QStringLiteral("13800138000")}});
    });
    ScreenRegistry::add(QStringLiteral("member/school"), [] {
        return new NGCViewController(QStringLiteral("http://127.0.0.1:1/school.html"));
    });
}

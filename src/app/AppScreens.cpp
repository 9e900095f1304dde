#include "app/AppScreens.h"

#include "app/AppWelcomeView.h"
#include "app/MainViewController.h"
#include "app/PlaceholderViewController.h"
#include "app/ViewController.h"
#include "task/TaskDetailViewController.h"
#include "member/ProfileTargets.h"
#include "member/ProfileViewController.h"
#include "ui/AppScreen.h"
#include "ui/ScreenRegistry.h"

void registerAppScreens()
{
    ScreenRegistry::add(QStringLiteral("app/boot"), [] { return new ViewController; });
    ScreenRegistry::add(QStringLiteral("app/placeholder"),
                        [] { return new PlaceholderViewController(QStringLiteral("任务")); });
    ScreenRegistry::add(QStringLiteral("app/main"), [] { return new MainViewController; });
    ScreenRegistry::add(QStringLiteral("app/welcome"),
                        [] { return new AppWelcomeView(AppWelcomeView::defaultPageCount); });
}

void installTabRoots()
{
    MainViewController::setRootFactory(MainViewController::TaskEntry,
                                       [] { return new TaskDetailViewController; });

    MainViewController::setRootFactory(MainViewController::ProfileEntry, [] {
        return new ProfileViewController(AppScreen::size().width());
    });
    // The screens the member tab opens: one line per screen, as each one joins the app (see
    // ProfileTargets.h). A target left out logs one line and opens nothing.
    //   ProfileTargets::plug(ProfileTarget::IncomeDetails, [](const ProfileTargetArgs&) { return new CashDetailViewController; });
    //   ProfileTargets::plug(ProfileTarget::Withdrawal, [](const ProfileTargetArgs& a) { return new WithdrawWebViewController(a.url); });
    //   ProfileTargets::plug(ProfileTarget::CashRecord, [](const ProfileTargetArgs&) { return new CashRecordViewController(false); });
    //   ProfileTargets::plug(ProfileTarget::Recruiting, [](const ProfileTargetArgs&) { return new PupilViewController; });
    //   ProfileTargets::plug(ProfileTarget::Pupils, [](const ProfileTargetArgs&) { return new PupilRankViewController; });
    //   ProfileTargets::plug(ProfileTarget::WakeUpMessages, [](const ProfileTargetArgs&) { return new MessageViewController; });
    //   ProfileTargets::plug(ProfileTarget::Ranking, [](const ProfileTargetArgs&) { return new UserRankViewController; });
    //   ProfileTargets::plug(ProfileTarget::School, [](const ProfileTargetArgs& a) { return new NGCViewController(a.url); });
    //   ProfileTargets::plug(ProfileTarget::ProfileForm, [](const ProfileTargetArgs& a) { return new UserPrivacyViewController(a.title); });
    //   ProfileTargets::plug(ProfileTarget::Settings, [](const ProfileTargetArgs& a) { return new SettingViewController(a.title); });
}

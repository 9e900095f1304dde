#include "app/AppScreens.h"

#include "app/AppWelcomeView.h"
#include "app/MainViewController.h"
#include "app/MemberPages.h"
#include "app/ProfilePages.h"
#include "app/ViewController.h"
#include "image/ImageListViewController.h"
#include "task/TaskDetailViewController.h"
#include "member/ProfileTargets.h"
#include "member/ProfileViewController.h"
#include "ui/AppScreen.h"
#include "ui/ScreenRegistry.h"

void registerAppScreens()
{
    ScreenRegistry::add(QStringLiteral("app/boot"), [] { return new ViewController; });
    ScreenRegistry::add(QStringLiteral("app/main"), [] { return new MainViewController; });
    ScreenRegistry::add(QStringLiteral("app/welcome"),
                        [] { return new AppWelcomeView(AppWelcomeView::defaultPageCount); });
}

void installTabRoots()
{
    MainViewController::setRootFactory(MainViewController::ImageEntry,
                                       [] { return new ImageListViewController; });
    MainViewController::setRootFactory(MainViewController::TaskEntry,
                                       [] { return new TaskDetailViewController; });

    MainViewController::setRootFactory(MainViewController::ProfileEntry, [] {
        return new ProfileViewController(AppScreen::size().width());
    });
    // The screens the member tab opens (ProfileTargets.h); a target left out logs one line.
    installMemberPages();
    installProfilePages();
}

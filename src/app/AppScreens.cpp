/*
 * Fills two registries for the app shell: ScreenRegistry entries by name for the boot screen, tab
 * shell and welcome guide, and MainViewController's per-entry root factories, which the shell
 * calls when it lays out its tabs. installTabRoots() ends with installScreenOpeners(), so tab
 * roots and feature screen openers go in together.
 */
#include "app/AppScreens.h"

#include "app/AppWelcomeView.h"
#include "app/MainViewController.h"
#include "app/ViewController.h"
#include "content/ContentPages.h"
#include "image/ImageListViewController.h"
#include "image/ImagePages.h"
#include "task/TaskDetailViewController.h"
#include "member/MemberPages.h"
#include "member/ProfileViewController.h"
#include "profile/ProfilePages.h"
#include "signin/SignInPages.h"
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
    // The home entry is not set here; layoutItems() stops the process on any entry still without a
    // factory.
    MainViewController::setRootFactory(MainViewController::ImageEntry,
                                       [] { return new ImageListViewController; });
    MainViewController::setRootFactory(MainViewController::TaskEntry,
                                       [] { return new TaskDetailViewController; });

    // The width is read when the shell calls the factory, not when it is installed.
    MainViewController::setRootFactory(MainViewController::ProfileEntry, [] {
        return new ProfileViewController(AppScreen::size().width());
    });
    installScreenOpeners();
}

void installScreenOpeners()
{
    installSignInPages();
    installContentPages();
    installImagePages();
    installMemberPages();
    installProfilePages();
}

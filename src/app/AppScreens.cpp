#include "app/AppScreens.h"

#include "app/AppWelcomeView.h"
#include "app/MainViewController.h"
#include "app/MemberPages.h"
#include "app/PlaceholderViewController.h"
#include "app/ViewController.h"
#include "task/TaskDetailViewController.h"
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
    installMemberPages();
}

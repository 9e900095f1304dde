// Screenshot scenes of the service's pages, drawn against the sandbox the screenshots run on.
#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "apptools/ScreenshotScenes.h"
#include "content/ItemDetailViewController.h"
#include "share/SharePopup.h"
#include "core/ConfigManger.h"
#include "task/TaskDetailViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// Null until the launch has installed the tab shell.
MainViewController* shell()
{
    return AppDelegate::shared()->rootViewController();
}

// The sandbox's first article, as a feed row would hand it over.
Home sampleArticle()
{
    const QString base = ConfigManger::manger()->config().apiUrl;
    QJsonArray platforms;
    // Five share platforms as code and title pairs, each added with show 1.
    const QList<std::pair<int, const char*>> entries{{3, "微信好友"}, {4, "朋友圈"}, {1, "QQ好友"}, {5, "QQ空间"}, {2, "微博"}};
    for (const auto& [code, title] : entries)
        platforms.append(QJsonObject{{"platform", code}, {"title", QString::fromUtf8(title)}, {"show", 1}});
    return makeRecord<Home>(QJsonObject{{"id", 12},
                                        {"title", QStringLiteral("如何用雅洛赚零花钱")},
                                        {"description", QStringLiteral("每天几分钟，分享就赚钱")},
                                        {"url", base + QStringLiteral("/h5/article.html")},
                                        {"cover", base + QStringLiteral("/img/cover_12.png")},
                                        {"income", "0.30"},
                                        {"shareConfig", platforms}});
}

// Pushes the article page on the home tab's stack; returns it.
ItemDetailViewController* pushArticle()
{
    MainViewController* main = shell();
    // Returns null before the tab shell exists, or when it has no tabs.
    if (!main || main->tabNavigations().isEmpty())
        return nullptr;
    // Selects the first tab before pushing on its stack, so the page appears on the visible tab.
    main->setSelectedIndex(0);
    auto* page = new ItemDetailViewController(sampleArticle());
    page->setHidesBottomBarWhenPushed(true);
    main->tabNavigations().first()->pushViewController(page, false);
    return page;
}

void popArticle()
{
    // Share panels are dismissed before the stack is popped, so none stays over the home tab.
    for (QObject* popup : Overlays::shared()->popups()) {
        if (auto* sheet = qobject_cast<SharePopup*>(popup))
            sheet->dismiss();
    }
    if (MainViewController* main = shell(); main && !main->tabNavigations().isEmpty())
        main->tabNavigations().first()->popToRootViewControllerAnimated(false);
}
} // namespace

void ScreenshotScenes::addWebPageScenes()
{
    add(QStringLiteral("task-page"),
        [] {
            MainViewController* main = shell();
            auto* task = main ? qobject_cast<TaskDetailViewController*>(main->task()) : nullptr;
            if (!task)
                return;
            // The same tab rule as the shell's task-tab scene: the third tab when there are more
            // than two, else the first.
            main->setSelectedIndex(main->tabCount() > 2 ? 2 : 0);
            // Drawn without a member: the page loads all the same, without a token.
            task->loadOwnPage();
        },
        [] {
            if (MainViewController* main = shell())
                main->setSelectedIndex(0);
        },
        webPageSettleMs);
    // webPageSettleMs (3000 ms) leaves time for the page to be fetched and drawn.
    add(QStringLiteral("article-page"), [] { pushArticle(); }, popArticle, webPageSettleMs);
    add(QStringLiteral("article-share-panel"),
        [] {
            // The share panel opens over the article page as soon as it is pushed.
            if (ItemDetailViewController* page = pushArticle())
                page->showMenu();
        },
        popArticle, webPageSettleMs);
}

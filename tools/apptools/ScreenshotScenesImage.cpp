/*
 * Adds the screenshot scenes of the image tab: its poster grid, a poster page pushed on that tab,
 * and the page's action sheet. The image tab is chosen by finding the tab whose root controller is
 * the image list. Each scene waits on a ready test for loaded content. Each tear-down taps away
 * alerts, pops the tab back to its root and selects the first tab again. posterPage carries the
 * pushed page from openPoster to posterShown and to the action-sheet scene.
 */
#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "apptools/ScreenshotScenes.h"
#include "image/ImageInfoViewController.h"
#include "image/ImageListViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"

#include <QPointer>

namespace {
// A QPointer, so it reads null once the pushed page has been deleted.
QPointer<ImageInfoViewController> posterPage;

// The image tab's list, when the tab shell shows it.
ImageListViewController* imageList()
{
    MainViewController* main = AppDelegate::shared()->rootViewController();
    return main ? qobject_cast<ImageListViewController*>(main->imageList()) : nullptr;
}

void selectImageTab()
{
    MainViewController* main = AppDelegate::shared()->rootViewController();
    // Does nothing before the tab shell exists or when it has no image list.
    if (!main || !main->imageList())
        return;
    const QList<BaseNavigationController*> tabs = main->tabNavigations();
    for (int i = 0; i < tabs.size(); ++i) {
        // value(0) is null for an empty stack, so a tab like that never matches.
        if (tabs.at(i)->viewControllers().value(0) == main->imageList())
            main->setSelectedIndex(i);
    }
}

void selectFirstTab()
{
    if (MainViewController* main = AppDelegate::shared()->rootViewController())
        main->setSelectedIndex(0);
}

// The first poster of the sandbox, pushed on the image tab as a member's tap does.
void openPoster()
{
    selectImageTab();
    ImageListViewController* list = imageList();
    if (!list || !list->navigationController())
        return;
    // A fixed poster id, so every run shows the same poster.
    auto* page = new ImageInfoViewController(QStringLiteral("3001"));
    page->setHidesBottomBarWhenPushed(true);
    list->navigationController()->pushViewController(page, false);
    posterPage = page;
}

void closePoster()
{
    while (Overlays::shared()->alertVisible())
        Overlays::shared()->tapButton(Overlays::shared()->alertButtons().size() - 1);
    if (ImageListViewController* list = imageList(); list && list->navigationController())
        list->navigationController()->popToRootViewControllerAnimated(false);
    selectFirstTab();
}

// The poster is composed and the spinner of its detail request has gone.
bool posterShown()
{
    // True only while the page exists, its poster is composed and the status spinner is hidden.
    return posterPage && !posterPage->poster().isNull() && !StatusHud::shared()->isVisible();
}
} // namespace

void ScreenshotScenes::addImageScenes()
{
    add(QStringLiteral("image-grid"), selectImageTab, selectFirstTab, defaultSettleMs, [] {
        ImageListViewController* list = imageList();
        // Ready once the list has rows and is no longer loading.
        return list && list->list()->count() > 0 && !list->list()->loading();
    });
    add(QStringLiteral("image-poster"), openPoster, closePoster, defaultSettleMs, posterShown);
    add(QStringLiteral("image-poster-actions"),
        [] {
            openPoster();
            // The action sheet is opened at once after the push; ready then waits for the same
            // poster test as the plain poster scene.
            if (posterPage)
                posterPage->tapPressCodeView();
        },
        closePoster, defaultSettleMs, posterShown);
}

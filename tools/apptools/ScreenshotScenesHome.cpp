// Screenshot scenes of the home feed: a channel's page, the share panel of a row, the channel
// editor in both modes and the reward of a credited share.
#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "apptools/ScreenshotScenes.h"
#include "share/ArticleShare.h"
#include "content/BYArrow.h"
#include "content/BYDeleteBar.h"
#include "content/CoverImages.h"
#include "content/HomeViewController.h"
#include "share/SharePopup.h"
#include "ui/Overlays.h"

#include <QJsonObject>

namespace {
// Null before the tab shell is installed or when its home tab is not a HomeViewController.
HomeViewController* home()
{
    MainViewController* main = AppDelegate::shared()->rootViewController();
    return main ? qobject_cast<HomeViewController*>(main->home()) : nullptr;
}

void dismissSharePopups()
{
    // Dismisses only share panels; other pop-ups are left in place.
    for (QObject* popup : Overlays::shared()->popups()) {
        if (auto* panel = qobject_cast<SharePopup*>(popup))
            panel->dismiss();
    }
}
} // namespace

void ScreenshotScenes::addHomeScenes()
{
    add(QStringLiteral("home-feed-channel"),
        [] {
            // Switches to channel 1; the tear-down goes back to channel 0.
            if (HomeViewController* feed = home())
                feed->segmentedControlChangedValue(1);
        },
        [] {
            if (HomeViewController* feed = home())
                feed->segmentedControlChangedValue(0);
        });
    add(QStringLiteral("home-row-share"),
        [] {
            HomeViewController* feed = home();
            // Skipped when the first page has no rows yet, so the scene then draws the feed
            // without a panel.
            if (!feed || !feed->page(0) || feed->page(0)->count() == 0)
                return;
            const Home article = feed->page(0)->rows().first();
            ArticleShare::showPanel(article, CoverImages::shown(article.cover), feed->screenWidth());
        },
        dismissSharePopups);
    add(QStringLiteral("channel-editor"),
        [] {
            // The same ArrowClick opens the editor here and closes it in the tear-down, so the two
            // must stay paired.
            if (HomeViewController* feed = home())
                feed->arrow()->ArrowClick();
        },
        [] {
            if (HomeViewController* feed = home())
                feed->arrow()->ArrowClick();
        });
    add(QStringLiteral("channel-editor-sort"),
        [] {
            if (HomeViewController* feed = home()) {
                feed->arrow()->ArrowClick();
                // Sort mode is entered only after the editor is open; the tear-down undoes the two
                // steps in reverse order.
                feed->deleteBar()->sortBtnClick();
            }
        },
        [] {
            if (HomeViewController* feed = home()) {
                feed->deleteBar()->sortBtnClick();
                feed->arrow()->ArrowClick();
            }
        });
    add(QStringLiteral("share-reward"), [] {
        // Hands playVideo an answer shaped like the service's, with code 0 and an income of
        // "0.30"; the scene has no tear-down.
        if (HomeViewController* feed = home())
            feed->playVideo(QVariant(QJsonObject{{QStringLiteral("code"), 0},
                                                 {QStringLiteral("data"), QJsonObject{{QStringLiteral("income"), QStringLiteral("0.30")}}}}));
    });
}

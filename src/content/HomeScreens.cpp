/*
 * Registers three named factories with ScreenRegistry, each building a new screen on every call:
 * the home feed, a reward pop-up with an income of 0.5, and an article page with a fixed id and
 * address.
 */
#include "content/HomeScreens.h"

#include "content/HomeViewController.h"
#include "content/ItemDetailViewController.h"
#include "content/RewardPopup.h"
#include "ui/ScreenRegistry.h"

void registerHomeScreens()
{
    ScreenRegistry::add(QStringLiteral("content/home"), [] {
        auto* home = new HomeViewController;
        home->loadViewIfNeeded();
        return home;
    });
    ScreenRegistry::add(QStringLiteral("content/reward"), [] { return new RewardPopup(0.5); });
    ScreenRegistry::add(QStringLiteral("content/itemDetail"), [] {
        return ItemDetailViewController::forArticle(QStringLiteral("12"), QStringLiteral("about:blank"));
    });
}

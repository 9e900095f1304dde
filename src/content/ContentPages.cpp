/*
 * Registers the article screen, whose factory builds an ItemDetailViewController from the Home
 * value in the screen's arguments.
 */
#include "content/ContentPages.h"

#include "content/ItemDetailViewController.h"
#include "model/Home.h"
#include "ui/ScreenRegistry.h"

void installContentPages()
{
    ScreenRegistry::plug(ScreenName::Article, [](const ScreenArgs& args) {
        return new ItemDetailViewController(args.value.value<Home>());
    });
}

#include "image/ImagePages.h"

#include "image/ImageInfoViewController.h"
#include "model/TZImage.h"
#include "ui/ScreenRegistry.h"

void installImagePages()
{
    ScreenRegistry::plug(ScreenName::PosterPage, [](const ScreenArgs& args) {
        return new ImageInfoViewController(args.value.value<TZImage>());
    });
}

/*
 * Plugs two screen factories into the registry by screen name. Each builds a new form or settings
 * controller and gives it the title carried in the opener's arguments.
 */
#include "profile/ProfilePages.h"

#include "profile/SettingViewController.h"
#include "profile/UserPrivacyViewController.h"
#include "ui/ScreenRegistry.h"

void installProfilePages()
{
    ScreenRegistry::plug(ScreenName::ProfileForm, [](const ScreenArgs& args) {
        auto* form = new UserPrivacyViewController;
        form->setTitle(args.title);
        return form;
    });
    ScreenRegistry::plug(ScreenName::Settings, [](const ScreenArgs& args) {
        auto* settings = new SettingViewController;
        settings->setTitle(args.title);
        return settings;
    });
}

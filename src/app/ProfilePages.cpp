/*
 * Registers factories for the profile form and the settings page; each call builds a new page and
 * titles it with the title in the target's arguments.
 */
#include "app/ProfilePages.h"

#include "member/ProfileTargets.h"
#include "profile/SettingViewController.h"
#include "profile/UserPrivacyViewController.h"

void installProfilePages()
{
    ProfileTargets::plug(ProfileTarget::ProfileForm, [](const ProfileTargetArgs& args) {
        auto* form = new UserPrivacyViewController;
        form->setTitle(args.title);
        return form;
    });
    ProfileTargets::plug(ProfileTarget::Settings, [](const ProfileTargetArgs& args) {
        auto* settings = new SettingViewController;
        settings->setTitle(args.title);
        return settings;
    });
}

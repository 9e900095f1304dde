#include "app/ProfilePages.h"

#include "core/LogCategories.h"
#include "profile/SettingViewController.h"
#include "profile/UserPrivacyViewController.h"

#if __has_include("member/ProfileTargets.h")
#include "member/ProfileTargets.h"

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
#else
void installProfilePages()
{
    // The member tab's menu is not in the app yet: its targets come with it.
    qCInfo(lcProfile) << "no member tab menu to plug the profile form and settings into";
}
#endif

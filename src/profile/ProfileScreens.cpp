/*
 * Registers the profile and settings screens by path. Each factory makes a fresh controller on
 * every call; the settings and form screens get fixed titles.
 */
#include "profile/ProfileScreens.h"

#include "profile/ProfileTextEditor.h"
#include "profile/SettingViewController.h"
#include "profile/TagPickers.h"
#include "profile/UserPrivacyViewController.h"
#include "ui/ScreenRegistry.h"

void registerProfileScreens()
{
    ScreenRegistry::add(QStringLiteral("profile/settings"), [] {
        auto* screen = new SettingViewController;
        screen->setTitle(QStringLiteral("设置"));
        return screen;
    });
    ScreenRegistry::add(QStringLiteral("profile/form"), [] {
        auto* screen = new UserPrivacyViewController;
        screen->setTitle(QStringLiteral("个人资料"));
        return screen;
    });
    // record() makes a new empty UserPrivacy on each call, so each screen opened through these
    // paths works on its own record, not on a form's.
    const auto record = [] { return std::make_shared<UserPrivacy>(); };
    ScreenRegistry::add(QStringLiteral("profile/interests"),
                        [record] { return new InterestViewController(record()); });
    ScreenRegistry::add(QStringLiteral("profile/industry"),
                        [record] { return new IndustryViewController(record()); });
    ScreenRegistry::add(QStringLiteral("profile/name"),
                        [record] { return new NickEditViewController(record()); });
    ScreenRegistry::add(QStringLiteral("profile/identity-editor"),
                        [record] { return new IdentityCardEditController(record()); });
    ScreenRegistry::add(QStringLiteral("profile/identity"),
                        [record] { return new IdentityCardController(record()); });
}

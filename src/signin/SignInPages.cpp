/*
 * Plugs three screen factories into the registry under ScreenName keys. The login screen takes its
 * gotoRegister flag from the arguments' value. The password change is a ForgetPasswordController
 * in modify mode. The contact page is a web screen whose address is built from the config's
 * "about" entry and the short version.
 */
#include "signin/SignInPages.h"

#include "core/ConfigManger.h"
#include "signin/ForgetPasswordController.h"
#include "signin/LoginViewController.h"
#include "ui/BaseWebController.h"
#include "ui/ScreenRegistry.h"

void installSignInPages()
{
    ScreenRegistry::plug(ScreenName::Login, [](const ScreenArgs& args) {
        auto* login = new LoginViewController;
        login->setGotoRegister(args.value.toBool());
        return login;
    });
    ScreenRegistry::plug(ScreenName::ChangePassword, [](const ScreenArgs& args) {
        auto* change = new ForgetPasswordController;
        change->setTitle(args.title);
        change->setIsModify(true);
        return change;
    });
    ScreenRegistry::plug(ScreenName::Contact, [](const ScreenArgs& args) -> QObject* {
        // The address comes from contactUrl given the "about" entry and the app's short version.
        const QString about = AppConfig::entry(ConfigManger::manger()->config().h5Url, QStringLiteral("about"));
        const QString url = ForgetPasswordController::contactUrl(about, ConfigManger::manger()->shortVersion());
        // An address too short to cut opens nothing.
        if (url.isNull())
            return nullptr;
        auto* page = new BaseWebController(url);
        page->setTitle(args.title);
        return page;
    });
}

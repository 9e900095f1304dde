/*
 * Adds one factory per string key, and each call makes a new screen. The two change-password keys
 * differ only in the modify flag. The captcha card entry builds the card with a fixed phone number
 * and shows it before returning it.
 */
#include "signin/SignInScreens.h"

#include "signin/ChangePasswordController.h"
#include "signin/ForgetPasswordController.h"
#include "signin/LoginViewController.h"
#include "signin/RegisterViewController.h"
#include "signin/YarroImageCodeView.h"
#include "ui/ScreenRegistry.h"

void registerSignInScreens()
{
    ScreenRegistry::add(QStringLiteral("signin/login"), [] { return new LoginViewController; });
    ScreenRegistry::add(QStringLiteral("signin/register"), [] { return new RegisterViewController; });
    ScreenRegistry::add(QStringLiteral("signin/forgetPassword"),
                        [] { return new ForgetPasswordController; });
    ScreenRegistry::add(QStringLiteral("signin/changePassword"), [] {
        return new ChangePasswordController;
    });
    ScreenRegistry::add(QStringLiteral("signin/changePasswordModify"), [] {
        auto* screen = new ChangePasswordController;
        screen->setIsModify(true);
        return screen;
    });
    ScreenRegistry::add(QStringLiteral("signin/imageCode"), [] {
        // The card is shown here, because unlike the screens it is not pushed on a stack.
        auto* card = new YarroImageCodeView(QStringLiteral("13800138000"));
        card->show();
        return card;
    });
}

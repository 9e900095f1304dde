#pragma once

// What every sign-in test starts from: a clean app state, the service double as the service
// and the configuration's API URL, a device identifier, a recording push service, and helpers
// to present a screen, fill fields and read what the member was shown.

#include "PlatformFakes.h"
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "platform/PushService.h"
#include "signin/UIconTextField.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"
#include "ui/WindowPresenter.h"

#include <QJsonDocument>
#include <QTest>

#include <memory>

class SignInFixture
{
public:
    SignInFixture()
        : env(std::make_unique<TestEnvironment>())
        , service(std::make_unique<ServiceDouble>())
        , push(std::make_shared<RecordingPushService>())
    {
        PushService::setShared(push);
        ConfigManger::manger()->setUUID(QStringLiteral("DEVICE-1"));
        QVERIFY2(service->start(), "the service double did not start");
        service->useAsApiUrl();
        // Unless a test scripts a success, the service refuses: nothing of one test's success
        // path can run on into the next test.
        service->setDefaultAnswer(ScriptedAnswer::envelope(1, QStringLiteral("refused")));
        // Every delivered notification, in order.
        QObject::connect(NotificationCenter::defaultCenter(), &NotificationCenter::delivered,
                         service.get(), [this](const QString& name, const QVariant&) {
                             notifications.append(name);
                         });
    }

    ~SignInFixture()
    {
        resetSharedState();
        PushService::setShared(nullptr);
        service.reset();
        env.reset();
    }

    // The screens, the overlays and the HUD, the member, the configuration and the service
    // client, reset before the service double goes (a TestEnvironment starts with them reset).
    static void resetSharedState()
    {
        WindowPresenter::resetForTests();
        Overlays::resetForTests();
        Recorded::resetHud();
        UserManger::resetForTests();
        ConfigManger::resetForTests();
        ApiSessionClient::resetForTests();
    }

    // Presents the screen as the root of the sign-in stack.
    template <class Screen>
    Screen* present(Screen* screen)
    {
        WindowPresenter::shared()->present(screen, false);
        Recorded::resetHud(); // a screen leaving dismisses the HUD: start counting here
        return screen;
    }

    // Presents `root` and pushes `screen` on its stack.
    template <class Screen>
    Screen* pushOn(BaseViewController* root, Screen* screen)
    {
        present(root);
        navigation()->pushViewController(screen, false);
        Recorded::resetHud();
        return screen;
    }

    static BaseNavigationController* navigation()
    {
        return WindowPresenter::shared()->presentedNavigation();
    }

    static void type(UIconTextField* field, const QString& text) { field->setText(text); }

    static QStringList toasts() { return Recorded::toasts(); }
    static QStringList hud() { return Recorded::hud(); }

    // Waits until the status HUD was dismissed `count` times (each answer dismisses it once).
    static bool waitForAnswer(int count = 1)
    {
        return QTest::qWaitFor([count] {
            return Recorded::hud().count(QStringLiteral("dismiss")) >= count;
        }, 5000);
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ServiceDouble> service;
    std::shared_ptr<RecordingPushService> push;
    QStringList notifications;
};

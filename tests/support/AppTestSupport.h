#pragma once

// Shared set-up of the app-shell tests: a clean app state (documents, settings, clock, every
// singleton the shell touches) and small helpers to script the configuration. The image, task
// and member tabs get placeholder pages; the home tab is the app delegate's feed, unless a test
// makes the shell itself (PlaceholderViewController::fillEmptyTabs() then gives it one too).

#include "PlatformFakes.h"
#include "TestSupport.h"

#include "apptools/PlaceholderViewController.h"

#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "share/ShareManger.h"
#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "model/AppConfig.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/IconBadge.h"
#include "platform/LocationService.h"
#include "platform/NetworkKind.h"
#include "platform/PushMessages.h"
#include "platform/PushService.h"
#include "platform/UrlOpener.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"
#include "ui/WindowPresenter.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>

class AppShellEnvironment
{
public:
    AppShellEnvironment()
        : env(std::make_unique<TestEnvironment>())
    {
        resetSingletons();
        PlaceholderViewController::fillEmptyTabs(false);
        push = std::make_shared<RecordingPushService>();
        PushService::setShared(push);
        opener = std::make_shared<RecordingUrlOpener>();
        UrlOpener::setShared(opener);
        NetworkKind::setOverride([] { return QStringLiteral("wifi"); });
        LocationService::setFactory([this] {
            auto manager = std::make_unique<FakeLocationService>();
            location = manager.get();
            return std::unique_ptr<LocationService>(std::move(manager));
        });
        Ads::setFactories([this] {
            auto ad = std::make_unique<FakeSplashAd>();
            splash = ad.get();
            return std::unique_ptr<SplashAd>(std::move(ad));
        });
    }
    ~AppShellEnvironment()
    {
        resetSingletons();
        // The screens go (and the push service and URL opener with the rest of the app state)
        // while the shell's stand-ins are still installed.
        env.reset();
        NetworkKind::setOverride({});
        LocationService::setFactory({});
        Ads::setFactories({});
    }

    // What the shell keeps besides the app state a TestEnvironment resets.
    static void resetSingletons()
    {
        AppDelegate::resetForTests();
        MainViewController::resetForTests();
        PushMessages::resetForTests();
        IconBadge::setNumber(0);
    }

    std::unique_ptr<TestEnvironment> env;
    std::shared_ptr<RecordingPushService> push;
    std::shared_ptr<RecordingUrlOpener> opener;
    FakeLocationService* location = nullptr;
    FakeSplashAd* splash = nullptr;
};

// A tab list entry per value of `shows` ("show"), named 首页, 图片, 任务, 我的, ... in order.
inline QJsonArray tabMenu(const QList<int>& shows)
{
    static const QStringList names{QStringLiteral("首页"), QStringLiteral("图片"), QStringLiteral("任务"),
                                   QStringLiteral("我的"), QStringLiteral("更多")};
    QJsonArray tabs;
    for (int i = 0; i < shows.size(); ++i)
        tabs.append(QJsonObject{{"index", i}, {"show", shows.at(i)}, {"name", names.value(i)}});
    return tabs;
}

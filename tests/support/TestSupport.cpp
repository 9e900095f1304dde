#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "platform/PushService.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"
#include "core/AppPaths.h"
#include "core/NotificationCenter.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "core/Utilities.h"
#include "platform/DeviceInfo.h"
#include "platform/ImagePicker.h"
#include "platform/Keychain.h"
#include "platform/UrlOpener.h"

TestEnvironment::TestEnvironment()
{
    AppPaths::setRoot(m_dir.path());
    UserDefaults::reset();
    BundleInfo::setCurrent(BundleInfo::builtIn());
    Clock::setShared(nullptr);
    NotificationCenter::defaultCenter()->reset();
    // The device identifier lives in the private fallback file of this root, never in the
    // machine's keychain; the service client starts from its built-in settings.
    Keychain::setSecretServiceEnabled(false);
    Utilities::resetDeviceIdForTests();
    ApiSessionClient::resetForTests();
    UrlOpener::setShared(nullptr);
    ImagePicker::setShared(nullptr);
    DeviceInfo::setMachineIdentifierForTests(QString());
    DeviceInfo::setReachableForTests(-1);
    ConfigManger::resetForTests();
    UserManger::resetForTests();
    PushService::setShared(nullptr);
    WindowPresenter::resetForTests();
    Overlays::resetForTests();
}

TestEnvironment::~TestEnvironment()
{
    NotificationCenter::defaultCenter()->reset();
    UserDefaults::reset();
    Clock::setShared(nullptr);
    Utilities::resetDeviceIdForTests();
    ApiSessionClient::resetForTests();
    UrlOpener::setShared(nullptr);
    ImagePicker::setShared(nullptr);
    ConfigManger::resetForTests();
    UserManger::resetForTests();
    PushService::setShared(nullptr);
    WindowPresenter::resetForTests();
    Overlays::resetForTests();
    AppPaths::setRoot(QString());
}

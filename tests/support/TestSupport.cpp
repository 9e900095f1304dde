#include "TestSupport.h"

#include "core/AppPaths.h"
#include "core/NotificationCenter.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"

TestEnvironment::TestEnvironment()
{
    AppPaths::setRoot(m_dir.path());
    UserDefaults::reset();
    BundleInfo::setCurrent(BundleInfo::builtIn());
    Clock::setShared(nullptr);
    NotificationCenter::defaultCenter()->reset();
}

TestEnvironment::~TestEnvironment()
{
    NotificationCenter::defaultCenter()->reset();
    UserDefaults::reset();
    Clock::setShared(nullptr);
    AppPaths::setRoot(QString());
}

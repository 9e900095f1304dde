#include "platform/BundleInfo.h"

#include <QSysInfo>

namespace {
BundleInfo& storage()
{
    static BundleInfo info = BundleInfo::builtIn();
    return info;
}
} // namespace

BundleInfo BundleInfo::builtIn()
{
    BundleInfo info;
    info.displayName = QStringLiteral(APP_DISPLAY_NAME);
    info.shortVersion = QStringLiteral(APP_SHORT_VERSION);
    info.buildVersion = QStringLiteral(APP_BUILD_VERSION);
    info.bundleIdentifier = QStringLiteral(APP_BUNDLE_IDENTIFIER);
    info.systemVersion = QSysInfo::productVersion();
    return info;
}

const BundleInfo& BundleInfo::current()
{
    return storage();
}

void BundleInfo::setCurrent(const BundleInfo& info)
{
    storage() = info;
}

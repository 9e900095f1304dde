/*
 * Holds the app's bundle information in one function-local static, first filled from build-time
 * macros and the system version, and caches whether its identifier contains "inHouse" so that
 * isInHouse() does no string search.
 */
#include "platform/BundleInfo.h"

#include <QSysInfo>

namespace {
BundleInfo& storage()
{
    static BundleInfo info = BundleInfo::builtIn();
    return info;
}

bool hasInHouseIdentifier(const BundleInfo& info)
{
    return info.bundleIdentifier.contains(QLatin1String("inHouse"));
}

// Asked for every request: found once for each bundle set.
bool& inHouse()
{
    static bool value = hasInHouseIdentifier(storage());
    return value;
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

bool BundleInfo::isInHouse()
{
    return inHouse();
}

void BundleInfo::setCurrent(const BundleInfo& info)
{
    storage() = info;
    // The cached flag has to be recomputed here, or isInHouse() would keep answering for the
    // previous bundle.
    inHouse() = hasInHouseIdentifier(info);
}

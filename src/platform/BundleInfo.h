#pragma once

#include <QString>

// What the app knows about its own bundle. The values come from the build (CMake) and can be
// replaced by tests, e.g. to try an "inHouse" bundle identifier or another short version.
struct BundleInfo
{
    QString displayName;      // "CFBundleDisplayName"
    QString shortVersion;     // "CFBundleShortVersionString", e.g. 2.1.3
    QString buildVersion;     // "CFBundleVersion"
    QString bundleIdentifier; // e.g. com.plumHollow.Yarrowlet
    QString systemVersion;    // the device's system version text ("OSVersion")

    static const BundleInfo& current();
    // The current bundle identifier contains "inHouse" (the in-house build), known since it was set.
    static bool isInHouse();
    static void setCurrent(const BundleInfo& info);
    static BundleInfo builtIn();
};

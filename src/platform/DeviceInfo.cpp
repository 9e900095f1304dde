/*
 * Answers the machine identifier and network reachability from the platform unless tests have set
 * overrides, held in function-local statics: a non-null identifier text, or a reachability of 0 or
 * 1, while -1 lets the platform answer.
 */
#include "platform/DeviceInfo.h"

#include <QNetworkInformation>
#include <QSysInfo>

namespace {
QString& machineOverride()
{
    static QString identifier;
    return identifier;
}
int& reachableOverride()
{
    static int reachable = -1;
    return reachable;
}
} // namespace

QString DeviceInfo::machineIdentifier()
{
    if (!machineOverride().isNull())
        return machineOverride();
    return QSysInfo::currentCpuArchitecture();
}

bool DeviceInfo::isNetworkReachable()
{
    if (reachableOverride() >= 0)
        return reachableOverride() == 1;
    // The reachability backend is loaded at the first call that needs it; Unknown counts as
    // reachable, so only a backend reporting something other than Online or Unknown gives false.
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!info)
        return true; // no backend: nothing tells us otherwise
    return info->reachability() == QNetworkInformation::Reachability::Online
           || info->reachability() == QNetworkInformation::Reachability::Unknown;
}

void DeviceInfo::setMachineIdentifierForTests(const QString& identifier)
{
    machineOverride() = identifier;
}

void DeviceInfo::setReachableForTests(int reachable)
{
    reachableOverride() = reachable;
}

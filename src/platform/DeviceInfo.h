#pragma once

#include <QString>

// What the device says about itself. The desktop reports its CPU architecture as the machine
// identifier and asks QNetworkInformation for reachability. Tests may replace the values.
class DeviceInfo
{
public:
    // The machine identifier ("iPhone7,2" on a phone; "x86_64" and the like here).
    static QString machineIdentifier();
    // True when the network is reachable without setting up a connection first.
    static bool isNetworkReachable();

    // Tests: fixed answers; a null text / std::nullopt-like reset returns to the platform's.
    static void setMachineIdentifierForTests(const QString& identifier);
    static void setReachableForTests(int reachable); // -1 platform, 0 no, 1 yes
};

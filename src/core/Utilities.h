#pragma once

#include <QString>
#include <QVariant>

// App-wide class operations. (Being completed with the whole toolbox.)
class Utilities
{
public:
    // Posts a named notification; observers run on a later turn of the main loop.
    static void postNotification(const QString& name, const QVariant& info = {});
    // The device identifier from the keychain, created once as an upper-case UUID.
    static QString getDeviceId();
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The analytics client: started once with the app key, report policy and channel; named events
// from every screen. The desktop writes them to the log; tests read the recorded calls.
class Analytics
{
public:
    struct Call
    {
        QString what;   // "start", "version" or "event"
        QVariantMap values;
    };

    static void startWithAppkey(const QString& appKey, int reportPolicy, const QString& channelId);
    static void setAppVersion(const QString& version);
    static void event(const QString& eventId, const QVariantMap& attributes = {});

    // Every call since the last reset (kept for tests and diagnostics).
    static const QList<Call>& calls();
    static void resetForTests();
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

// The analytics client: started once with the app key, report policy and channel; named events
// from every screen. The desktop writes them to the log; an observer (tests) sees each call.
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

    // Sees every call as it is made; an empty observer stops it.
    using Observer = std::function<void(const Call& call)>;
    static void setObserver(Observer observer);
};

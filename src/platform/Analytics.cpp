/*
 * Forwards each analytics call to one process-wide observer, when one is installed, and writes a
 * short line to the analytics log category. The observer lives in a function-local static, so it
 * exists on first use, and setObserver replaces it for every later call.
 */
#include "platform/Analytics.h"

#include "core/LogCategories.h"

#include <QDebug>

namespace {
Analytics::Observer& observer()
{
    static Analytics::Observer installed;
    return installed;
}

void report(const Analytics::Call& call)
{
    // An empty std::function tests false, so with no observer installed only the log line is
    // written.
    if (observer())
        observer()(call);
}
} // namespace

void Analytics::startWithAppkey(const QString& appKey, int reportPolicy, const QString& channelId)
{
    // The app key identifies the app at the analytics service; it is not a secret, but there is
    // no reason to print it either.
    report({QStringLiteral("start"),
                       {{QStringLiteral("appKey"), appKey},
                        {QStringLiteral("reportPolicy"), reportPolicy},
                        {QStringLiteral("channelId"), channelId}}});
    qCInfo(lcAnalytics) << "analytics started, policy" << reportPolicy << "channel" << channelId;
}

void Analytics::setAppVersion(const QString& version)
{
    report({QStringLiteral("version"), {{QStringLiteral("version"), version}}});
    qCInfo(lcAnalytics) << "analytics app version" << version;
}

void Analytics::event(const QString& eventId, const QVariantMap& attributes)
{
    QVariantMap values = attributes;
    // The event id is added to a copy of the attributes under "eventId", replacing any attribute
    // of that name.
    values.insert(QStringLiteral("eventId"), eventId);
    report({QStringLiteral("event"), values});
    qCInfo(lcAnalytics).noquote() << "event" << eventId;
}

void Analytics::setObserver(Observer observer)
{
    ::observer() = std::move(observer);
}

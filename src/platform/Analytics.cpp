#include "platform/Analytics.h"

#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAnalytics, "yarrowlet.analytics")

namespace {
QList<Analytics::Call>& recorded()
{
    static QList<Analytics::Call> calls;
    return calls;
}
} // namespace

void Analytics::startWithAppkey(const QString& appKey, int reportPolicy, const QString& channelId)
{
    // The app key identifies the app at the analytics service; it is not a secret, but there is
    // no reason to print it either.
    recorded().append({QStringLiteral("start"),
                       {{QStringLiteral("appKey"), appKey},
                        {QStringLiteral("reportPolicy"), reportPolicy},
                        {QStringLiteral("channelId"), channelId}}});
    qCInfo(lcAnalytics) << "analytics started, policy" << reportPolicy << "channel" << channelId;
}

void Analytics::setAppVersion(const QString& version)
{
    recorded().append({QStringLiteral("version"), {{QStringLiteral("version"), version}}});
    qCInfo(lcAnalytics) << "analytics app version" << version;
}

void Analytics::event(const QString& eventId, const QVariantMap& attributes)
{
    QVariantMap values = attributes;
    values.insert(QStringLiteral("eventId"), eventId);
    recorded().append({QStringLiteral("event"), values});
    qCInfo(lcAnalytics).noquote() << "event" << eventId;
}

const QList<Analytics::Call>& Analytics::calls()
{
    return recorded();
}

void Analytics::resetForTests()
{
    recorded().clear();
}

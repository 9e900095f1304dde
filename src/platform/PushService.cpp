#include "platform/PushService.h"

#include "core/ApiReply.h"
#include "core/LogCategories.h"
#include "platform/LoopbackFetch.h"
#include "platform/PushMessages.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {
std::shared_ptr<PushService>& installed()
{
    static std::shared_ptr<PushService> service;
    return service;
}
} // namespace

PushService* PushService::shared()
{
    auto& service = installed();
    if (!service)
        service = std::make_shared<DesktopPushService>();
    return service.get();
}

void PushService::setShared(std::shared_ptr<PushService> service)
{
    installed() = std::move(service);
}

void PushService::injectCustomMessage(const QJsonObject& message)
{
    emit customMessageReceived(message);
}

void DesktopPushService::registerForRemoteNotifications(const Registration& kinds)
{
    qCInfo(lcPush).nospace() << "push: registered for remote notifications (badge " << kinds.badge
                      << ", sound " << kinds.sound << ", alert " << kinds.alert
                      << "); no push network on the desktop";
}

void DesktopPushService::setAlias(const QString& alias, AliasCallback callback)
{
    qCInfo(lcPush) << "push: alias set on the desktop stand-in";
    if (!callback)
        return;
    // The callback is queued on this object, so it is dropped if the service is destroyed first;
    // it echoes the alias with code 0 and no tags.
    QTimer::singleShot(0, this, [callback = std::move(callback), alias] {
        callback(0, QSet<QString>(), alias);
    });
}

bool DesktopPushService::pollFrom(const QUrl& url, int intervalMs)
{
    if (!LoopbackFetch::isLoopbackUrl(url)) {
        qCWarning(lcPush) << "push: refused to poll" << url.toDisplayString() << "(only this machine)";
        return false;
    }
    m_pollUrl = url;
    // The timer is made once; a later pollFrom only swaps the address and restarts the timer with
    // the new interval.
    if (!m_pollTimer) {
        m_pollTimer = new QTimer(this);
        connect(m_pollTimer, &QTimer::timeout, this, &DesktopPushService::pollOnce);
    }
    // Intervals under 200 ms are raised to 200, so a request for 50 polls every 200 ms.
    m_pollTimer->start(qMax(200, intervalMs));
    qCInfo(lcPush) << "push: desktop messages from" << url.toDisplayString();
    return true;
}

void DesktopPushService::pollOnce()
{
    // While a fetch is outstanding, further ticks are skipped, so slow answers never pile up; the
    // flag clears when that fetch's completion runs.
    if (m_polling)
        return;
    m_polling = true;
    LoopbackFetch::get(m_pollUrl, maxPollBytes, this, [this](const LoopbackFetch::Fetched& fetched) {
        m_polling = false;
        if (fetched.ok)
            deliverPolled(fetched.body);
    });
}

DesktopPushService::Poll DesktopPushService::readPoll(const QByteArray& answer)
{
    Poll poll;
    if (answer.size() > maxPollBytes)
        return poll;
    const ApiReply envelope(QJsonDocument::fromJson(answer).object(), Error());
    // Only an answer the envelope confirms is read; anything else leaves both lists empty.
    if (!envelope.confirmed())
        return poll;
    const QJsonObject data = envelope.data().toObject();
    auto objects = [&data](const QString& key) {
        QList<QJsonObject> found;
        // Entries that are not objects are skipped, and a missing or non-array key gives an empty
        // list.
        for (const QJsonValue& entry : data.value(key).toArray()) {
            if (entry.isObject())
                found.append(entry.toObject());
        }
        return found;
    };
    poll.messages = objects(QStringLiteral("messages"));
    poll.notifications = objects(QStringLiteral("notifications"));
    return poll;
}

void DesktopPushService::deliverPolled(const QByteArray& answer)
{
    const Poll poll = readPoll(answer);
    for (const QJsonObject& message : poll.messages) {
        qCInfo(lcPush) << "push: custom message received";
        injectCustomMessage(message);
    }
    for (const QJsonObject& userInfo : poll.notifications) {
        qCInfo(lcPush) << "push: remote notification received";
        PushMessages::shared()->deliverRemoteNotification(userInfo, [](PushMessages::FetchResult) {});
    }
}

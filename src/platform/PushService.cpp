#include "platform/PushService.h"

#include "core/ApiReply.h"
#include "core/LogCategories.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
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
    QTimer::singleShot(0, this, [callback = std::move(callback), alias] {
        callback(0, QSet<QString>(), alias);
    });
}

bool DesktopPushService::pollFrom(const QUrl& url, int intervalMs)
{
    const QString host = url.host();
    const bool loopback = host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || !loopback) {
        qCWarning(lcPush) << "push: refused to poll" << url.toDisplayString() << "(only this machine)";
        return false;
    }
    m_pollUrl = url;
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_pollTimer = new QTimer(this);
        connect(m_pollTimer, &QTimer::timeout, this, &DesktopPushService::pollOnce);
    }
    m_pollTimer->start(qMax(200, intervalMs));
    qCInfo(lcPush) << "push: desktop messages from" << url.toDisplayString();
    return true;
}

void DesktopPushService::pollOnce()
{
    if (m_polling)
        return;
    m_polling = true;
    QNetworkRequest request(m_pollUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(5000);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > maxPollBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        m_polling = false;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200)
            deliverPolled(reply->readAll());
    });
}

QList<QJsonObject> DesktopPushService::messagesOfPoll(const QByteArray& answer)
{
    QList<QJsonObject> messages;
    if (answer.size() > maxPollBytes)
        return messages;
    const ApiReply envelope(QJsonDocument::fromJson(answer).object(), Error());
    if (!envelope.confirmed())
        return messages;
    const QJsonArray list = envelope.data().toObject().value(QStringLiteral("messages")).toArray();
    for (const QJsonValue& message : list) {
        if (message.isObject())
            messages.append(message.toObject());
    }
    return messages;
}

void DesktopPushService::deliverPolled(const QByteArray& answer)
{
    for (const QJsonObject& message : messagesOfPoll(answer)) {
        qCInfo(lcPush) << "push: custom message received";
        injectCustomMessage(message);
    }
}

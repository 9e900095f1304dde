#include "platform/PushMessages.h"

#include "core/LogCategories.h"

#include <QCoreApplication>
#include <QDebug>

PushMessages::PushMessages(QObject* parent) : QObject(parent) {}

PushMessages* PushMessages::shared()
{
    static PushMessages* instance = new PushMessages(QCoreApplication::instance());
    return instance;
}

void PushMessages::resetForTests()
{
    // The app's receivers of the system's side go; whoever listens to what the app hands over
    // (a test's record) stays.
    PushMessages* self = shared();
    disconnect(self, &PushMessages::deviceTokenReceived, nullptr, nullptr);
    disconnect(self, &PushMessages::remoteNotificationReceived, nullptr, nullptr);
    disconnect(self, &PushMessages::remoteNotificationReceivedForFetch, nullptr, nullptr);
    self->m_token.clear();
}

void PushMessages::deliverDeviceToken(const QByteArray& token)
{
    emit deviceTokenReceived(token);
}

void PushMessages::deliverRemoteNotification(const QJsonObject& userInfo)
{
    emit remoteNotificationReceived(userInfo);
}

void PushMessages::deliverRemoteNotification(const QJsonObject& userInfo, FetchCompletion completion)
{
    emit remoteNotificationReceivedForFetch(userInfo, completion);
}

void PushMessages::handDeviceToken(const QByteArray& token)
{
    // The token addresses this device at the push network: kept, never logged.
    m_token = token;
    qCInfo(lcPush) << "push: device token handed to the push client";
}

void PushMessages::handRemoteNotification(const QJsonObject& userInfo)
{
    qCInfo(lcPush) << "push: notification handed to the push client";
    emit notificationHanded(userInfo);
}

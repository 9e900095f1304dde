#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>

#include <functional>

// Remote pushes as the system delivers them to the app: the device token after registering, and
// remote notifications (with the system's completion for background fetches). A phone build
// feeds these from the platform; on the desktop the push stand-in (DesktopPushService) delivers
// the notifications it collects, and tests deliver their own. What the app hands back to the push
// service client is signalled (the client keeps the device token); nothing keeps a history.
class PushMessages : public QObject
{
    Q_OBJECT
public:
    // The background-fetch result the app reports when it has handled a notification.
    enum FetchResult { NewData = 0, NoData = 1, Failed = 2 };
    using FetchCompletion = std::function<void(FetchResult)>;

    static PushMessages* shared();
    static void resetForTests();

    // The system's side.
    void deliverDeviceToken(const QByteArray& token);
    void deliverRemoteNotification(const QJsonObject& userInfo);
    void deliverRemoteNotification(const QJsonObject& userInfo, FetchCompletion completion);

    // The push client's side: what the app handed over.
    void handDeviceToken(const QByteArray& token);
    void handRemoteNotification(const QJsonObject& userInfo);
    QByteArray handedDeviceToken() const { return m_token; }

signals:
    void deviceTokenReceived(const QByteArray& token);
    void remoteNotificationReceived(const QJsonObject& userInfo);
    void remoteNotificationReceivedForFetch(const QJsonObject& userInfo,
                                            const PushMessages::FetchCompletion& completion);
    // A notification was handed to the push client.
    void notificationHanded(const QJsonObject& userInfo);

private:
    explicit PushMessages(QObject* parent = nullptr);
    QByteArray m_token;
};

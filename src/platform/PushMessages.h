#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <functional>

// Remote pushes as the system delivers them to the app: the device token after registering, and
// remote notifications (with the system's completion for background fetches). A phone build
// feeds these from the platform; on the desktop nothing arrives unless a test (or a developer)
// delivers one. What the app hands back to the push service client is kept for inspection.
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
    QList<QJsonObject> handedNotifications() const { return m_handed; }

signals:
    void deviceTokenReceived(const QByteArray& token);
    void remoteNotificationReceived(const QJsonObject& userInfo);
    void remoteNotificationReceivedForFetch(const QJsonObject& userInfo,
                                            const PushMessages::FetchCompletion& completion);

private:
    explicit PushMessages(QObject* parent = nullptr);
    QByteArray m_token;
    QList<QJsonObject> m_handed;
};

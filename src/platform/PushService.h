#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QTimer;

// The push-notification service: registration for remote notifications, the alias the
// service pushes to (the member id), the device token and the service's custom messages.
// A phone build puts the push SDK behind this; the desktop has no push network.
class PushService : public QObject
{
    Q_OBJECT
public:
    // The service's answer to setting the alias: result code (0 = success), tags, alias.
    using AliasCallback =
        std::function<void(int rescode, const QSet<QString>& tags, const QString& alias)>;

    struct Registration
    {
        bool badge = false;
        bool sound = false;
        bool alert = false;
    };

    // The installed service (the desktop one unless a test installed another).
    static PushService* shared();
    // Installs a service (tests); nullptr returns to the desktop service.
    static void setShared(std::shared_ptr<PushService> service);

    virtual void registerForRemoteNotifications(const Registration& kinds) = 0;
    // Sets the alias; the callback runs on a later turn of the loop with the service's answer.
    virtual void setAlias(const QString& alias, AliasCallback callback) = 0;
    // The device token handed out by the push network; empty when there is none.
    virtual QByteArray deviceToken() const = 0;

    // Delivers a custom message as if the push network had sent it.
    void injectCustomMessage(const QJsonObject& message);

signals:
    void customMessageReceived(const QJsonObject& message);
};

// The desktop service: no push network. Registration is only logged; setting the alias
// answers success (code 0, no tags) on a later turn of the loop. Custom messages and remote
// notifications can come from a local stand-in of the push network (the sandbox's
// "sandbox/push/poll"), asked every few seconds once pollFrom() is given its address: custom
// messages go out as customMessageReceived, remote notifications to the app through
// PushMessages, as the system hands a notification to an app in the foreground.
class DesktopPushService : public PushService
{
    Q_OBJECT
public:
    // Asks the address for waiting messages every intervalMs: an answer {"code": 0, "data":
    // {"messages": [message, ...], "notifications": [userInfo, ...]}} delivers each object.
    // Only http(s) on this machine is asked; false (and nothing asked) for any other address.
    bool pollFrom(const QUrl& url, int intervalMs = 2000);
    // The largest poll answer read (bigger ones are dropped whole).
    static constexpr qint64 maxPollBytes = 256 * 1024;
    struct Poll
    {
        QList<QJsonObject> messages;      // custom messages
        QList<QJsonObject> notifications; // remote notifications' user info
    };
    // The object entries of a poll answer, in order; none for an answer that is too big, not
    // JSON, or not a success.
    static Poll readPoll(const QByteArray& answer);

    void registerForRemoteNotifications(const Registration& kinds) override;
    void setAlias(const QString& alias, AliasCallback callback) override;
    QByteArray deviceToken() const override { return {}; }

private:
    void pollOnce();
    void deliverPolled(const QByteArray& answer);

    QUrl m_pollUrl;
    QTimer* m_pollTimer = nullptr;
    bool m_polling = false;
};

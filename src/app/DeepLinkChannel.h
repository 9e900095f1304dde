#pragma once

#include <QObject>
#include <QUrl>

class QLocalServer;

// Lets a second launch of the app hand its "sparrowly:" link to the app already running, as the
// phone delivers a link to the running app. The socket lives in the app's private folder and is
// reachable by the same user only; only links of the app's own scheme are accepted.
class DeepLinkChannel : public QObject
{
    Q_OBJECT
public:
    explicit DeepLinkChannel(QObject* parent = nullptr);
    ~DeepLinkChannel() override;

    static QString socketPath();
    // Whether a link is one the channel carries: the app's own scheme, of a sane length.
    static bool isAcceptedLink(const QString& text);
    // Hands the link (may be empty: just "I was launched again") to a running app; true when one
    // was there.
    static bool sendToRunningApp(const QString& link, int timeoutMs = 1000);

    // Starts listening; false when the socket cannot be made.
    bool listen();

signals:
    // The link's text as it was sent (a parsed URL would lower-case its scheme).
    void linkReceived(const QString& link);

private:
    QLocalServer* m_server = nullptr;
};

/*
 * The running app listens on a local socket in the app's folder; a later launch connects, writes
 * its link as one UTF-8 line ending in a newline, and disconnects. Each complete line the listener
 * reads is trimmed and emitted as linkReceived only when isAcceptedLink passes; any other line is
 * dropped without a reply.
 */
#include "app/DeepLinkChannel.h"

#include "core/AppPaths.h"
#include "core/LogCategories.h"

#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr int kMaxLinkLength = 2048;
}

DeepLinkChannel::DeepLinkChannel(QObject* parent) : QObject(parent) {}

DeepLinkChannel::~DeepLinkChannel() = default;

QString DeepLinkChannel::socketPath()
{
    AppPaths::makePrivateDir(AppPaths::root());
    return QDir(AppPaths::root()).filePath(QStringLiteral("links.sock"));
}

bool DeepLinkChannel::isAcceptedLink(const QString& text)
{
    if (text.size() > kMaxLinkLength)
        return false;
    // Strict parsing refuses text with characters a URL may not hold; the scheme check ignores
    // case, so "SPARROWLY:" passes too.
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("sparrowly"), Qt::CaseInsensitive) == 0;
}

bool DeepLinkChannel::sendToRunningApp(const QString& link, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    // No listener within timeoutMs: no running app took the link.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(link.toUtf8() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    // True once a listener accepted the connection; whether the write finished in time does not
    // change the result.
    return true;
}

bool DeepLinkChannel::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = socketPath();
    // The first listen fails when the path is already taken.
    if (!m_server->listen(path)) {
        // A socket left behind by an app that ended without cleaning up: nobody answers on it.
        QLocalServer::removeServer(path);
        if (!m_server->listen(path)) {
            qCWarning(lcApp) << "deep links: cannot listen:" << m_server->errorString();
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            // Each connection deletes itself on disconnect; the server keeps no list of them.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    const QString line = QString::fromUtf8(socket->readLine(kMaxLinkLength + 2)).trimmed();
                    if (isAcceptedLink(line))
                        emit linkReceived(line);
                }
                // Checked after every complete line has been taken, so only an unfinished tail is
                // measured.
                if (socket->bytesAvailable() > kMaxLinkLength)
                    socket->abort(); // no line end in sight: not one of ours
            });
        }
    });
    return true;
}

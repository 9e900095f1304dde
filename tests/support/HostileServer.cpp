/*
 * Serves loopback HTTP answers chosen by the request path, for testing how a client copes with
 * endless bodies. accept collects each request until its headers end, then answer writes a header
 * and picks a mode. Trickling sockets share one 5 ms timer that writes a byte to each. Flooding
 * sockets are refilled from bytesWritten through flood, one chunk at a time. m_sent adds up the
 * body bytes written in both modes, and m_sockets keeps every connection for openConnections.
 */
#include "HostileServer.h"

#include <QTcpSocket>

HostileServer::HostileServer(const QByteArray& ordinaryBody, const QByteArray& contentType)
    : m_ordinaryBody(ordinaryBody)
    , m_contentType(contentType)
{
    connect(&m_server, &QTcpServer::newConnection, this, &HostileServer::accept);
    // Port 0 lets the system pick a free port; url() reads the port that was actually bound.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_trickle.setInterval(5);
    connect(&m_trickle, &QTimer::timeout, this, [this] {
        // Sockets already deleted (null QPointer) or no longer connected are skipped, so closing
        // the client stops its share of the trickle.
        for (const QPointer<QTcpSocket>& socket : std::as_const(m_trickling)) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write("x");
                ++m_sent;
            }
        }
    });
}

QUrl HostileServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
}

int HostileServer::openConnections() const
{
    int open = 0;
    for (const QPointer<QTcpSocket>& socket : m_sockets)
        open += socket && socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return open;
}

void HostileServer::accept()
{
    // Takes every pending connection, since one newConnection signal can stand for several.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_connections;
        m_sockets.append(socket);
        // Small socket buffers, so that what was written is close to what the client took.
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, 16 * 1024);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
            // Checked before appending, so answer runs only on the read that first completes the
            // header; body bytes that arrive later are collected but never answered again.
            const bool started = request->contains("\r\n\r\n");
            *request += socket->readAll();
            if (!started && request->contains("\r\n\r\n"))
                answer(socket, *request);
        });
        // A socket is deleted once the client disconnects, and its QPointer entries become null.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void HostileServer::answer(QTcpSocket* socket, const QByteArray& request)
{
    // The request path is the second space-separated token with its leading slash removed, e.g.
    // "GET /flood2 HTTP/1.1" gives "flood2".
    const QByteArray path = request.split(' ').value(1).mid(1);
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + m_contentType + "\r\n";
    if (path.startsWith("trickle")) {
        socket->write(head + (m_lengthless ? QByteArray() : "Content-Length: 100000000\r\n") + "\r\n");
        m_trickling.append(socket);
        // The timer starts with the first trickling answer and keeps running.
        if (!m_trickle.isActive())
            m_trickle.start();
    } else if (path.startsWith("flood")) {
        socket->write(head + "Connection: close\r\n\r\n");
        // Each drained write calls flood again, which keeps the body going as long as the client
        // reads.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { flood(socket); });
        flood(socket);
    } else {
        // Any other path gets the ordinary body with its exact length.
        socket->write(head + "Content-Length: " + QByteArray::number(m_ordinaryBody.size()) + "\r\n\r\n"
                      + m_ordinaryBody);
    }
}

void HostileServer::flood(QTcpSocket* socket)
{
    // One chunk more only once the last one went out: the client's reading sets the pace.
    if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(QByteArray(kFloodChunk, 'x'));
    // Counted when handed to the socket, not when the client reads it.
    m_sent += kFloodChunk;
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QUrl>

class QTcpSocket;

// A local HTTP server on a free loopback port whose answers are hostile by path:
//   "trickle..." a 200 answer (with a large Content-Length, or none with `lengthless`) whose
//                body comes one byte at a time, every few milliseconds, without end;
//   "flood..."   a 200 answer without a length whose body comes as fast as the client takes it,
//                64 KiB at a time, without end;
//   anything else the ordinary body given, with its length.
// It counts the body bytes it wrote and the connections still open, so a test can tell how much
// a client took before it gave up, and that it did give up (closed the connection).
class HostileServer : public QObject
{
public:
    static constexpr qint64 kFloodChunk = 64 * 1024;

    explicit HostileServer(const QByteArray& ordinaryBody = "{\"code\":0,\"data\":{}}",
                           const QByteArray& contentType = "application/json");
    bool isListening() const { return m_server.isListening(); }
    QUrl url(const QString& path) const;

    // Trickling answers declare no length.
    void setLengthless(bool lengthless) { m_lengthless = lengthless; }
    // Body bytes written to every connection so far (those the kernel took).
    qint64 bytesSent() const { return m_sent; }
    int connections() const { return m_connections; }
    int openConnections() const;

private:
    void accept();
    void answer(QTcpSocket* socket, const QByteArray& request);
    void flood(QTcpSocket* socket);

    QTcpServer m_server;
    QByteArray m_ordinaryBody;
    QByteArray m_contentType;
    bool m_lengthless = false;
    QTimer m_trickle;
    QList<QPointer<QTcpSocket>> m_trickling;
    QList<QPointer<QTcpSocket>> m_sockets;
    qint64 m_sent = 0;
    int m_connections = 0;
};

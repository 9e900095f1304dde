#pragma once

// A minimal keep-alive HTTP/1.1 responder on 127.0.0.1 for the benchmarks: every request, whatever
// its path, gets the same small JSON answer (or, under "/cover", a small PNG). It costs the same for
// the app's road and for the bare floor, so their ratio is the client's own cost.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackServer : public QObject
{
public:
    explicit LoopbackServer(QObject* parent = nullptr) : QObject(parent)
    {
        QImage cover(200, 160, QImage::Format_RGB32);
        cover.fill(Qt::darkCyan);
        QBuffer buffer(&m_png);
        buffer.open(QIODevice::WriteOnly);
        cover.save(&buffer, "PNG");
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                auto* pending = new QByteArray;
                connect(socket, &QTcpSocket::disconnected, socket, [socket, pending] {
                    delete pending;
                    socket->deleteLater();
                });
                connect(socket, &QTcpSocket::readyRead, socket,
                        [this, socket, pending] { serve(socket, pending); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QByteArray answer = R"({"code":0,"message":"","data":{"ok":1,"page":1}})";

private:
    void serve(QTcpSocket* socket, QByteArray* pending)
    {
        pending->append(socket->readAll());
        for (;;) {
            const qsizetype end = pending->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = pending->left(end).toLower();
            qsizetype length = 0;
            const qsizetype at = head.indexOf("content-length:");
            if (at >= 0) {
                const qsizetype lineEnd = head.indexOf("\r\n", at);
                length = head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toLongLong();
            }
            if (pending->size() < end + 4 + length)
                return;
            const bool cover = head.contains(" /cover");
            pending->remove(0, end + 4 + length);
            const QByteArray& body = cover ? m_png : answer;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: "
                          + QByteArray(cover ? "image/png" : "application/json")
                          + "\r\nConnection: keep-alive\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        }
    }

    QTcpServer m_server;
    QByteArray m_png;
};

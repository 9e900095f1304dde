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

#include <string_view>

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
    // Answers every complete request in `pending`. The request is read in place (the end of its
    // head, the request line and a Content-Length header, nothing else), so the responder's own
    // share of each measured request stays small and hardly grows with the request's length.
    void serve(QTcpSocket* socket, QByteArray* pending)
    {
        pending->append(socket->readAll());
        qsizetype served = 0;
        for (;;) {
            const std::string_view text(pending->constData() + served, size_t(pending->size() - served));
            const size_t end = text.find("\r\n\r\n");
            if (end == std::string_view::npos)
                break;
            const std::string_view head = text.substr(0, end);
            const size_t firstLineEnd = head.find("\r\n");
            qsizetype length = 0;
            for (size_t line = firstLineEnd; line != std::string_view::npos; line = head.find("\r\n", line + 2)) {
                constexpr std::string_view kField = "content-length:";
                const std::string_view field = head.substr(line + 2);
                if (field.size() > kField.size()
                    && qstrnicmp(field.data(), qsizetype(kField.size()), kField.data(), qsizetype(kField.size())) == 0) {
                    for (size_t i = kField.size(); i < field.size() && field[i] != '\r'; ++i) {
                        if (field[i] >= '0' && field[i] <= '9')
                            length = length * 10 + (field[i] - '0');
                    }
                    break;
                }
            }
            if (text.size() < end + 4 + size_t(length))
                break;
            const bool cover = head.substr(0, firstLineEnd).find(" /cover") != std::string_view::npos;
            served += qsizetype(end + 4 + size_t(length));
            socket->write(cover ? coverAnswer() : jsonAnswer());
        }
        pending->remove(0, served);
    }

    static QByteArray withHead(const QByteArray& contentType, const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType
               + "\r\nConnection: keep-alive\r\nContent-Length: " + QByteArray::number(body.size())
               + "\r\n\r\n" + body;
    }
    // The whole answers, made once (again when `answer` has changed: it shares its bytes with
    // m_jsonFor until then, so a change, even in place, shows as other bytes).
    const QByteArray& jsonAnswer()
    {
        if (m_jsonFor.constData() != answer.constData() || m_jsonAnswer.isEmpty()) {
            m_jsonFor = answer;
            m_jsonAnswer = withHead("application/json", answer);
        }
        return m_jsonAnswer;
    }
    const QByteArray& coverAnswer()
    {
        if (m_coverAnswer.isEmpty())
            m_coverAnswer = withHead("image/png", m_png);
        return m_coverAnswer;
    }

    QTcpServer m_server;
    QByteArray m_png;
    QByteArray m_jsonFor;
    QByteArray m_jsonAnswer;
    QByteArray m_coverAnswer;
};

/*
 * Runs a small HTTP answerer on a loopback port for screenshot scenes and points the app's service
 * address at it. serve() stops any earlier answerer, listens on a free local port, and saves both
 * the API client's base URL and the configured apiUrl before pointing them at the answerer; stop()
 * puts both back and deletes it. Each connection is read until its headers and Content-Length body
 * are in. The request path is looked up in the answers table, and the JSON answer is written (or
 * "{}" with a 404) before the connection closes. One answerer lives in a function-local static,
 * and answeredCount reads its per-path tallies.
 */
#include "apptools/SceneAnswers.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/LogCategories.h"

#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace {
// Plain HTTP/1.1 over QTcpServer (the tools program links no HTTP server library: it also
// measures the app's start-up): one request a connection, then the connection closes.
class Answerer : public QTcpServer
{
public:
    // Keys are request paths without their leading '/', matched exactly against the parsed path.
    QHash<QString, QJsonObject> answers;
    // Counts only paths found in answers; requests answered with 404 are never counted.
    QHash<QString, int> answered;
    // The service address given back by stop(): the base URL and the configured API URL.
    QUrl servedBase;
    QString servedApiUrl;

    Answerer()
    {
        // Drains every pending connection on each signal, since one newConnection may cover
        // several sockets.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                accept(socket);
        });
    }

private:
    void accept(QTcpSocket* socket)
    {
        // The socket deletes itself once it is closed, by the peer or by disconnectFromHost in
        // respond().
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Shared with the readyRead lambda so the bytes of this one connection build up across
        // calls when a request arrives in pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            QByteArray& received = *buffer;
            received += socket->readAll();
            // Until the blank line that ends the headers has arrived, wait for more data.
            const qsizetype headEnd = received.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray head = received.left(headEnd);
            qsizetype length = 0;
            for (const QByteArray& line : head.split('\n')) {
                const qsizetype colon = line.indexOf(':');
                // Header names are compared without regard to case; with no Content-Length header,
                // length stays 0 and the request is complete as soon as its headers are in.
                if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                    length = line.mid(colon + 1).trimmed().toLongLong();
            }
            // Needs the headers, the 4 bytes of "\r\n\r\n" and the body: e.g. headEnd 120 and
            // Content-Length 30 wait for 154 bytes.
            if (received.size() < headEnd + 4 + length)
                return;
            // "GET /api/gift/loot?x=1 HTTP/1.1" splits into three parts; the URL path of the
            // second part, without its first character, gives "api/gift/loot", with the query
            // dropped.
            const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
            const QString path = requestLine.size() > 1
                                     ? QUrl(QString::fromLatin1(requestLine.at(1))).path().mid(1)
                                     : QString();
            // Stops listening for more data, so a later readyRead on this socket cannot answer the
            // same connection a second time.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            respond(socket, path);
        });
    }

    void respond(QTcpSocket* socket, const QString& path)
    {
        const bool known = answers.contains(path);
        const QByteArray body = known ? QJsonDocument(answers.value(path)).toJson(QJsonDocument::Compact)
                                      : QByteArray("{}");
        socket->write((known ? QByteArray("HTTP/1.1 200 OK\r\n") : QByteArray("HTTP/1.1 404 Not Found\r\n"))
                      + "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nConnection: close\r\n\r\n" + body);
        // Together with "Connection: close", this keeps to one request a connection.
        socket->disconnectFromHost();
        if (known)
            ++answered[path];
    }
};

std::unique_ptr<Answerer>& current()
{
    // Lives until stop() resets it or a later serve() replaces it.
    static std::unique_ptr<Answerer> answerer;
    return answerer;
}
} // namespace

void SceneAnswers::serve(const QHash<QString, QJsonObject>& answers)
{
    // Restores any earlier answerer's address first, so servedBase and servedApiUrl below record
    // the real service address and not a previous answerer's port.
    stop();
    auto answerer = std::make_unique<Answerer>();
    answerer->answers = answers;
    // Port 0 lets the system pick a free port. On failure the address is left as stop() restored
    // it, and no answerer is kept.
    if (!answerer->listen(QHostAddress::LocalHost, 0)) {
        qCWarning(lcApp) << "screenshots: the scene's answerer did not listen";
        return;
    }
    // Requests go to the configured API URL when the service gave one, else to the base URL.
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(answerer->serverPort());
    answerer->servedBase = ApiSessionClient::sharedClient()->baseUrl();
    ApiSessionClient::sharedClient()->setBaseUrl(QUrl(address + QLatin1Char('/')));
    AppConfig config = ConfigManger::manger()->config();
    answerer->servedApiUrl = config.apiUrl;
    config.apiUrl = address;
    ConfigManger::manger()->setConfig(config);
    // Stored only after both addresses are switched, so stop() restores only an address that
    // serve() actually changed.
    current() = std::move(answerer);
}

int SceneAnswers::answeredCount(const QString& path)
{
    // Zero when no answerer is running or when the path was never answered.
    return current() ? current()->answered.value(path) : 0;
}

void SceneAnswers::stop()
{
    if (!current())
        return;
    ApiSessionClient::sharedClient()->setBaseUrl(current()->servedBase);
    AppConfig config = ConfigManger::manger()->config();
    config.apiUrl = current()->servedApiUrl;
    ConfigManger::manger()->setConfig(config);
    // Deleting the server closes its listening port; the sockets it handed out are its children
    // and go with it.
    current().reset();
}

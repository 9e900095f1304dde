/*
 * Plays the app's HTTP service on a local port. Every request is recorded with its method, path,
 * headers and decoded form or multipart fields, then answered by what a test scripted for its
 * path: first the path's queue while it lasts, then the path's fixed answer, then the default.
 * ScriptedAnswer's factories and modifiers pick how the answer goes out: at once, delayed, held
 * until released, never, as an endless stream, or as a dropped connection. settle() waits for an
 * unrecorded probe to make a round trip through the app's client, and HandlerRecorder counts the
 * calls of the completion handler it hands out.
 */
#include "ServiceDouble.h"

#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <utility>

namespace {
// Splits "a=1&b&c=%20" into ("a","1"), ("b",""), ("c"," "). A pair without '=' gets an empty
// value, and a plus sign is left as it is, not read as a space. Empty input gives no items rather
// than one empty key.
QList<QPair<QString, QString>> decodeForm(const QByteArray& encoded)
{
    QList<QPair<QString, QString>> items;
    if (encoded.isEmpty())
        return items;
    for (const QByteArray& pair : encoded.split('&')) {
        const int eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value))});
    }
    return items;
}

QList<RecordedRequest::Part> decodeMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QList<RecordedRequest::Part> parts;
    // The boundary may be quoted or bare and ends at a quote or a semicolon, so boundary="B" and
    // boundary=B both give B. Without a boundary there are no parts.
    const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = boundaryRe.match(QString::fromLatin1(contentType));
    if (!m.hasMatch())
        return parts;
    const QByteArray delimiter = "--" + m.captured(1).toLatin1();
    qsizetype pos = body.indexOf(delimiter);
    // Each turn stands on a delimiter. A following "--" marks the closing delimiter; otherwise the
    // CRLF after the delimiter is skipped, and the part runs up to the next CRLF plus delimiter.
    // For --B, CRLF, Content-Disposition: form-data; name="a", a blank line, 1, CRLF, --B-- there
    // is one part, named a, with data "1".
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2; // CRLF
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        RecordedRequest::Part part;
        const QByteArray head = chunk.left(split);
        part.data = chunk.mid(split + 4);
        for (const QByteArray& line : head.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.toLower().startsWith("content-disposition:")) {
                const QString text = QString::fromUtf8(trimmed);
                // The name pattern needs a semicolon or a space right before name=, so it does not
                // match inside filename=.
                const auto name = QRegularExpression(QStringLiteral("[; ]name=\"([^\"]*)\"")).match(text);
                const auto file = QRegularExpression(QStringLiteral("filename=\"([^\"]*)\"")).match(text);
                part.name = name.captured(1);
                if (file.hasMatch())
                    part.fileName = file.captured(1);
            } else if (trimmed.toLower().startsWith("content-type:")) {
                // Thirteen is the length of "content-type:". The header name is matched in any
                // case, but the value keeps its own.
                part.contentType = trimmed.mid(13).trimmed();
            }
        }
        parts.append(part);
        pos = next + 2;
    }
    return parts;
}
} // namespace

// The first pair with that key wins. An absent key and an empty value both give an empty text;
// hasParameter() tells them apart.
QString RecordedRequest::parameter(const QString& key) const
{
    for (const auto& item : parameters) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

bool RecordedRequest::hasParameter(const QString& key) const
{
    for (const auto& item : parameters) {
        if (item.first == key)
            return true;
    }
    return false;
}

QStringList RecordedRequest::keys() const
{
    QStringList keys;
    for (const auto& item : parameters)
        keys.append(item.first);
    return keys;
}

ScriptedAnswer ScriptedAnswer::json(const QJsonValue& value)
{
    ScriptedAnswer answer;
    // Any value that is not an array is written as an object, so a bare number or string gives
    // "{}".
    answer.body = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                  : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    return answer;
}

ScriptedAnswer ScriptedAnswer::envelope(const QJsonValue& code, const QString& message,
                                        const QJsonValue& data)
{
    return json(QJsonObject{{"code", code}, {"message", message}, {"data", data}});
}

ScriptedAnswer ScriptedAnswer::raw(const QByteArray& body, const QByteArray& contentType, int status)
{
    ScriptedAnswer answer;
    answer.body = body;
    answer.contentType = contentType;
    answer.status = status;
    return answer;
}

ScriptedAnswer ScriptedAnswer::httpError(int status)
{
    return raw("{\"code\":0}", "application/json", status);
}

ScriptedAnswer ScriptedAnswer::silent()
{
    ScriptedAnswer answer;
    answer.noAnswer = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::droppedConnection()
{
    ScriptedAnswer answer;
    answer.dropped = true;
    return answer;
}

ScriptedAnswer ScriptedAnswer::redirect(int status, const QByteArray& location)
{
    ScriptedAnswer answer = raw(QByteArray(), "text/plain", status);
    answer.headers.append({"Location", location});
    return answer;
}

// `head` goes out at once, then `chunk` every `intervalMs`. A negative `declaredLength` sends the
// body chunked; any other value is sent as the Content-Length header.
ScriptedAnswer ScriptedAnswer::endless(const QByteArray& head, const QByteArray& chunk,
                                       int intervalMs, qint64 declaredLength)
{
    ScriptedAnswer answer;
    answer.stream = true;
    answer.body = head;
    answer.chunk = chunk;
    answer.streamIntervalMs = intervalMs;
    answer.declaredLength = declaredLength;
    return answer;
}

// Both modifiers return a changed copy, so they chain onto a factory, as in json(x).delayed(100).
ScriptedAnswer ScriptedAnswer::delayed(int milliseconds) const
{
    ScriptedAnswer answer = *this;
    answer.delayMs = milliseconds;
    return answer;
}

ScriptedAnswer ScriptedAnswer::heldBack() const
{
    ScriptedAnswer answer = *this;
    answer.held = true;
    return answer;
}

ServiceDouble::ServiceDouble(QObject* parent)
    : QAbstractHttpServer(parent)
{
}

ServiceDouble::~ServiceDouble() = default;

bool ServiceDouble::start()
{
    // Port 0 lets the system pick a free port. listen() gives 0 back when it fails, which start()
    // reports as false.
    m_port = listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QUrl ServiceDouble::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_port));
}

// Leading slashes are dropped, so "/login", "login" and "//login" share one script and one request
// history.
QString ServiceDouble::matchKey(const QString& path)
{
    QString key = path;
    while (key.startsWith(QLatin1Char('/')))
        key.remove(0, 1);
    return key;
}

void ServiceDouble::enqueue(const QString& path, const ScriptedAnswer& answer)
{
    m_queues[matchKey(path)].append(answer);
}

void ServiceDouble::setAnswer(const QString& path, const ScriptedAnswer& answer)
{
    m_answers.insert(matchKey(path), answer);
}

void ServiceDouble::setDefaultAnswer(const ScriptedAnswer& answer)
{
    m_default = answer;
}

QList<RecordedRequest> ServiceDouble::requestsTo(const QString& path) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& r : m_requests) {
        if (matchKey(r.path) == matchKey(path))
            found.append(r);
    }
    return found;
}

bool ServiceDouble::waitForRequests(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

namespace {
const QString kSettleProbe = QStringLiteral("/__settle__");
} // namespace

bool ServiceDouble::settle(int timeoutMs)
{
    flushQueuedDeliveries();
    auto answered = std::make_shared<bool>(false);
    // The probe path is resolved against url(), so it reaches this server. The flag is shared with
    // the handler, so it outlives this call when the answer comes after the wait has given up.
    ApiSessionClient::sharedClient()->GET(url().resolved(QUrl(kSettleProbe.mid(1))).toString(), {},
                                          [answered](const ApiSessionClient::JsonAnswer&, const Error&) { *answered = true; });
    const bool done = QTest::qWaitFor([answered] { return *answered; }, timeoutMs);
    flushQueuedDeliveries();
    return done;
}

std::unique_ptr<ServiceDouble> ServiceDouble::startedForApp()
{
    auto service = std::make_unique<ServiceDouble>();
    if (!service->start()) {
        qWarning("the service double did not listen");
        return nullptr;
    }
    service->pointAppAt();
    return service;
}

void ServiceDouble::pointAppAt()
{
    ApiSessionClient::sharedClient()->setBaseUrl(url());
}

void ServiceDouble::useAsApiUrl(bool trailingSlash)
{
    pointAppAt();
    AppConfig config = ConfigManger::manger()->config();
    QString text = url().toString();
    if (!trailingSlash)
        text.chop(1);
    config.apiUrl = text;
    ConfigManger::manger()->setConfig(config);
}

ScriptedAnswer ServiceDouble::answerFor(const QString& path)
{
    const QString key = matchKey(path);
    auto queue = m_queues.find(key);
    // A queued answer is used once, oldest first. An emptied queue falls through to the path's
    // fixed answer and then to the default.
    if (queue != m_queues.end() && !queue->isEmpty())
        return queue->takeFirst();
    return m_answers.value(key, m_default);
}

bool ServiceDouble::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    RecordedRequest recorded;
    switch (request.method()) {
    case QHttpServerRequest::Method::Get: recorded.method = "GET"; break;
    case QHttpServerRequest::Method::Post: recorded.method = "POST"; break;
    case QHttpServerRequest::Method::Put: recorded.method = "PUT"; break;
    case QHttpServerRequest::Method::Delete: recorded.method = "DELETE"; break;
    default: recorded.method = "OTHER"; break;
    }
    recorded.path = request.url().path(QUrl::FullyDecoded);
    // The probe is answered with a default ScriptedAnswer and kept out of the record, the scripts
    // and requestRecorded.
    if (recorded.path == kSettleProbe) {
        QHttpServerResponder responder = makeResponder(request, socket);
        respond(responder, ScriptedAnswer());
        return true;
    }
    recorded.headers = request.headers();
    recorded.contentType = request.value("Content-Type");
    recorded.body = request.body();
    // A GET's fields come from its query string, a multipart body fills parts, and any other body
    // is read as form fields.
    if (recorded.method == "GET")
        recorded.parameters = decodeForm(request.url().query(QUrl::FullyEncoded).toLatin1());
    else if (recorded.contentType.startsWith("multipart/"))
        recorded.parts = decodeMultipart(recorded.contentType, recorded.body);
    else
        recorded.parameters = decodeForm(recorded.body);
    // The request is recorded and signalled before any answer is chosen, so a dropped, streamed or
    // unanswered request is still seen.
    m_requests.append(recorded);
    emit requestRecorded(recorded);

    const ScriptedAnswer answer = answerFor(recorded.path);
    if (answer.dropped) {
        socket->abort();
        return true;
    }
    if (answer.stream) {
        startStream(socket, answer);
        return true;
    }
    // The responder sits in a shared pointer so it can outlive this call: in m_held for a request
    // never answered or one whose delay is running, or in m_waiting until it is released. A
    // delayed answer's timer has this server as its context, so it cannot fire after the server is
    // gone.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (answer.noAnswer) {
        m_held.push_back(responder);
    } else if (answer.held) {
        m_waiting.append({responder, answer});
    } else if (answer.delayMs > 0) {
        m_held.push_back(responder);
        QTimer::singleShot(answer.delayMs, this, [this, responder, answer] { respond(*responder, answer); });
    } else {
        respond(*responder, answer);
    }
    return true;
}

void ServiceDouble::missingHandler(const QHttpServerRequest&, QTcpSocket*)
{
}

int ServiceDouble::releaseHeld()
{
    // Takes the whole waiting list at once, leaving it empty, and answers in arrival order.
    // Requests scripted as silent stay in m_held and are not counted.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& [responder, answer] : waiting)
        respond(*responder, answer);
    return int(waiting.size());
}

bool ServiceDouble::releaseOldestHeld()
{
    if (m_waiting.isEmpty())
        return false;
    const auto [responder, answer] = m_waiting.takeFirst();
    respond(*responder, answer);
    return true;
}

void ServiceDouble::respond(QHttpServerResponder& responder, const ScriptedAnswer& answer)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
    // Without extra headers, one write sends the body, type and status. With them, the response is
    // built piece by piece: the scripted headers first, then Content-Type, then a Content-Length
    // taken from the body.
    if (answer.headers.isEmpty()) {
        responder.write(answer.body, answer.contentType, status);
        return;
    }
    responder.writeStatusLine(status);
    for (const auto& header : answer.headers)
        responder.writeHeader(header.first, header.second);
    responder.writeHeader("Content-Type", answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body);
}

void ServiceDouble::startStream(QTcpSocket* socket, const ScriptedAnswer& answer)
{
    // Written straight to the socket: the responder cannot send a body in pieces over time.
    const bool chunked = answer.declaredLength < 0;
    // In chunked mode each piece is framed as its hex size, CRLF, the bytes and CRLF, so "hello"
    // goes out as "5\r\nhello\r\n". Empty bytes stay unframed, since a zero-size chunk would end
    // the body.
    auto piece = [chunked](const QByteArray& bytes) {
        if (!chunked || bytes.isEmpty())
            return bytes;
        return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
    };
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " OK\r\nContent-Type: "
                      + answer.contentType + "\r\n";
    head += chunked ? QByteArray("Transfer-Encoding: chunked\r\n")
                    : "Content-Length: " + QByteArray::number(answer.declaredLength) + "\r\n";
    socket->write(head + "\r\n" + piece(answer.body));

    // QPointer notices when the socket is deleted. The timer then deletes itself at its next tick,
    // as it also does once the socket leaves the connected state.
    QPointer<QTcpSocket> alive(socket);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer, alive, piece, chunk = answer.chunk] {
        if (!alive || alive->state() != QAbstractSocket::ConnectedState) {
            timer->deleteLater();
            return;
        }
        alive->write(piece(chunk));
    });
    timer->start(answer.streamIntervalMs);
}

std::function<void(const QJsonValue&, const Error&)> HandlerRecorder::handler()
{
    // The handler holds only a weak pointer to m_self, so once that is released a late call is
    // dropped. Each call that gets through counts once and keeps the latest answer and error.
    std::weak_ptr<HandlerRecorder*> self = m_self;
    return [self](const QJsonValue& answer, const Error& error) {
        if (auto alive = self.lock()) {
            HandlerRecorder* recorder = *alive;
            ++recorder->calls;
            recorder->answer = answer;
            recorder->error = error;
        }
    };
}

bool HandlerRecorder::waitForCalls(int count, int timeoutMs) const
{
    return QTest::qWaitFor([&] { return calls >= count; }, timeoutMs);
}

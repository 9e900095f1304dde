#pragma once

#include "core/Error.h"

#include <QAbstractHttpServer>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QPair>
#include <QUrl>

#include <functional>
#include <memory>

// One request as the service double saw it.
struct RecordedRequest
{
    struct Part
    {
        QString name;
        QString fileName; // null for plain form fields
        QByteArray contentType;
        QByteArray data;
    };

    QByteArray method;  // "GET", "POST"
    QString path;       // as sent, e.g. "/api/app/start" (a doubled "/" stays)
    QList<QPair<QString, QString>> parameters; // query (GET) or form body (POST), in order
    QByteArray contentType;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QList<Part> parts;  // multipart bodies

    QString parameter(const QString& key) const; // null when absent
    bool hasParameter(const QString& key) const;
    QStringList keys() const;
};

// What the double answers to one request.
struct ScriptedAnswer
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body = "{\"code\":0,\"message\":\"\",\"data\":{}}";
    int delayMs = 0;
    bool noAnswer = false; // the connection stays open and silent
    bool dropped = false;  // the connection is closed at once, nothing answered
    QList<QPair<QByteArray, QByteArray>> headers; // sent besides Content-Type and Content-Length
    // A streamed answer: the headers (with Content-Length = declaredLength, or chunked when it is
    // negative) and the body at once, then `chunk` every streamIntervalMs until the client goes.
    bool stream = false;
    QByteArray chunk;
    int streamIntervalMs = 0;
    qint64 declaredLength = -1;
    bool held = false; // answered when the test calls ServiceDouble::releaseHeld()

    static ScriptedAnswer json(const QJsonValue& value);
    static ScriptedAnswer envelope(const QJsonValue& code, const QString& message = {},
                                   const QJsonValue& data = QJsonObject());
    static ScriptedAnswer raw(const QByteArray& body, const QByteArray& contentType, int status = 200);
    static ScriptedAnswer httpError(int status);
    static ScriptedAnswer silent();
    static ScriptedAnswer droppedConnection();
    // A 3xx answer pointing at `location` (absolute or relative).
    static ScriptedAnswer redirect(int status, const QByteArray& location);
    // A streamed answer that never ends: `head` at once, then `chunk` every intervalMs.
    static ScriptedAnswer endless(const QByteArray& head, const QByteArray& chunk, int intervalMs,
                                  qint64 declaredLength = -1);
    ScriptedAnswer delayed(int milliseconds) const;
    // Kept back until the test releases it: orders answers without waiting on time.
    ScriptedAnswer heldBack() const;
};
// Declared here, next to the type, so that every test table can hold one.
Q_DECLARE_METATYPE(ScriptedAnswer)

// An in-process stand-in of the service on a free loopback port. It records every request and
// answers with scripted answers per path (a queue first, then the path's default, then the
// double's default envelope {"code":0}). Paths are matched without their leading "/".
class ServiceDouble : public QAbstractHttpServer
{
    Q_OBJECT
public:
    explicit ServiceDouble(QObject* parent = nullptr);
    ~ServiceDouble() override;

    // Listens on 127.0.0.1 (a free port); false when that fails.
    bool start();
    // A double listening on a free port, the app's service client pointed at it; null (with a
    // test warning) when it could not listen.
    static std::unique_ptr<ServiceDouble> startedForApp();
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>/"
    QUrl url() const;

    void enqueue(const QString& path, const ScriptedAnswer& answer);
    void setAnswer(const QString& path, const ScriptedAnswer& answer);
    void setDefaultAnswer(const ScriptedAnswer& answer);
    // Sends every held-back answer now, in the order their requests came; returns how many.
    int releaseHeld();
    // Sends the held-back answer whose request came first; false when none is held.
    bool releaseOldestHeld();
    int heldCount() const { return int(m_waiting.size()); }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests() { m_requests.clear(); }
    // Waits (running the event loop) until at least count requests arrived.
    bool waitForRequests(int count, int timeoutMs = 5000);
    // Lets whatever the app has set going arrive, so a test can state that nothing (more) was
    // sent without waiting a fixed time: runs the queued deliveries, then sends a probe through
    // the app's service client and waits for its answer; a request the app issued before has
    // reached the double by then. The probe is not recorded. False when it got no answer.
    bool settle(int timeoutMs = 5000);

    // Points the app at the double: the service client's base URL.
    void pointAppAt();
    // Also makes the double the configuration's API URL (without a trailing "/" unless asked).
    void useAsApiUrl(bool trailingSlash = false);

    static QString matchKey(const QString& path);

signals:
    void requestRecorded(const RecordedRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    ScriptedAnswer answerFor(const QString& path);
    void respond(QHttpServerResponder& responder, const ScriptedAnswer& answer);
    void startStream(QTcpSocket* socket, const ScriptedAnswer& answer);

    quint16 m_port = 0;
    QList<RecordedRequest> m_requests;
    QMap<QString, QList<ScriptedAnswer>> m_queues;
    QMap<QString, ScriptedAnswer> m_answers;
    ScriptedAnswer m_default;
    std::vector<std::shared_ptr<QHttpServerResponder>> m_held; // silent or delayed answers
    QList<QPair<std::shared_ptr<QHttpServerResponder>, ScriptedAnswer>> m_waiting; // held back
};

// Makes a request's handler observable: counts calls and keeps the last answer and error.
struct HandlerRecorder
{
    int calls = 0;
    QJsonValue answer = QJsonValue::Undefined;
    Error error;

    std::function<void(const QJsonValue&, const Error&)> handler();
    // Waits until the handler ran at least count times.
    bool waitForCalls(int count = 1, int timeoutMs = 5000) const;
    QJsonObject object() const { return answer.toObject(); }

private:
    std::shared_ptr<HandlerRecorder*> m_self = std::make_shared<HandlerRecorder*>(this);
};

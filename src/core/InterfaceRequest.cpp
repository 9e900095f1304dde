// The request road: URL rule, common parameters, the login-expired reply, uploads.
#include "core/Interface.h"

#include "core/AlertRequest.h"
#include "core/ApiReply.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/LogCategories.h"
#include "core/LogMask.h"
#include "core/UserManger.h"
#include "model/JsonReaders.h"
#include "platform/BundleInfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace {
constexpr int kReplyCodeLoginExpired = -126;

// The API URL and the path ("%@/%@"), or the bare path resolved against the base URL.
QString requestUrlText(const QString& apiUrl, const QString& path)
{
    if (!apiUrl.isNull() && !BundleInfo::isInHouse())
        return apiUrl + QLatin1Char('/') + path;
    return path;
}

RequestParameters withCommonParameters(const RequestParameters& callers)
{
    RequestParameters parameters = callers;
    parameters.reserve(callers.size() + 6); // room for the common keys: one copy, no regrowth
    ConfigManger* config = ConfigManger::manger();
    const QString deviceId = config->UUID();
    parameters.set(QStringLiteral("dtu"), config->channel());
    parameters.set(QStringLiteral("OSVersion"), BundleInfo::current().systemVersion);
    parameters.set(QStringLiteral("version"), config->AKU());
    if (!deviceId.isEmpty())
        parameters.set(QStringLiteral("deviceCode"), deviceId);
    else
        Alerts::presentUntitled(QStringLiteral("设备ID为空"));
    if (const auto fix = config->location()) {
        parameters.set(QStringLiteral("lon"), fix->longitude());
        parameters.set(QStringLiteral("lat"), fix->latitude());
    }
    return parameters;
}

// The request's log lines: the API URL, the URL asked for and the parameters, secrets masked.
// The three lines go out as one message, built only when the road's information lines are on:
// this runs for every request.
void logRequest(const QString& apiUrl, const QString& urlText, const RequestParameters& sent)
{
    QString text;
    text.reserve(96 + apiUrl.size() + urlText.size() + 24 * sent.size());
    text += QStringView(u"api>>>>>>>>>>  ");
    text += apiUrl.isNull() ? QStringView(u"(null)") : QStringView(apiUrl);
    text += QStringView(u"\napi<<<<<<<<<  ");
    text += urlText;
    text += QStringView(u"\nparams = ");
    appendForLog(text, sent);
    // What qCInfo(lcRoad) << text would hand the message handler, without the stream around it.
    const QMessageLogContext context(QT_MESSAGELOG_FILE, QT_MESSAGELOG_LINE, QT_MESSAGELOG_FUNC,
                                     lcRoad().categoryName());
    qt_message_output(QtInfoMsg, context, text);
}

// The answer is read once, in the form its reader takes: Qt's JSON value for a handler, a tape
// for record fields.
std::pair<QJsonValue, Error> readValue(const ApiSessionClient::JsonAnswer& answer, const Error& error)
{
    return error ? std::pair<QJsonValue, Error>(QJsonValue::Undefined, error) : answer.readValue();
}

std::pair<JsonTape, Error> readTape(const ApiSessionClient::JsonAnswer& answer, const Error& error)
{
    return error ? std::pair<JsonTape, Error>(JsonTape(), error) : answer.readTape();
}

int replyCode(const QJsonValue& answer)
{
    return ApiReply(answer, Error()).code();
}

int replyCode(const JsonTape& answer)
{
    return ApiReply(JsonFields(answer, 0), Error()).code();
}

QHttpPart formPart(const QString& name, const QByteArray& value)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value);
    return part;
}

QHttpPart jpegPart(const QString& name, const QString& fileName, const QByteArray& data)
{
    QHttpPart part;
    QString safeName = fileName;
    safeName.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(name, safeName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/jpeg"));
    part.setBody(data);
    return part;
}

// What runs when a request ends: the road's own rule first (a "code" -126 answer logs the
// member out; a GET so answered does not reach its handler), then, while the context lives,
// the handler and finished.
ApiSessionClient::Completion boundCompletion(const QObject* context, bool checksLogin,
                                             bool expiredReachesHandler, Interface::Handler handler,
                                             Interface::Finished finished)
{
    return [guard = QPointer<const QObject>(context), bound = context != nullptr, checksLogin,
            expiredReachesHandler, handler = std::move(handler),
            finished = std::move(finished)](const ApiSessionClient::JsonAnswer& received,
                                            const Error& transferError) {
        const auto [answer, error] = readValue(received, transferError);
        bool reachesHandler = true;
        if (checksLogin && !error && replyCode(answer) == kReplyCodeLoginExpired) {
            UserManger::manger()->logout();
            reachesHandler = expiredReachesHandler;
        }
        if (bound && !guard)
            return;
        if (reachesHandler && handler)
            handler(answer, error);
        // The handler may have closed the screen that was the context.
        if (bound && !guard)
            return;
        if (finished)
            finished();
    };
}

// One request: the common parameters added, logged and sent. `completion(expiredReachesHandler,
// finished)` makes what runs when it ends (a GET answered -126 does not reach its handler, a
// POST does).
template <class MakeCompletion>
QNetworkReply* sendRequest(const QString& path, Interface::Method method,
                           const RequestParameters& parameters, const QObject* context,
                           MakeCompletion completion, Interface::Finished finished)
{
    using Method = Interface::Method;
    const QString apiUrl = ConfigManger::manger()->config().apiUrl;
    const QString urlText = requestUrlText(apiUrl, path);
    const RequestParameters sent = withCommonParameters(parameters);
    if (lcRoad().isInfoEnabled())
        logRequest(apiUrl, urlText, sent);

    ApiSessionClient* client = ApiSessionClient::sharedClient();
    switch (method) {
    case Method::POST:
        return client->POST(urlText, sent, completion(true, std::move(finished)));
    case Method::GET:
        return client->GET(urlText, sent, completion(false, std::move(finished)));
    }
    // Nothing is sent; the request still ends, on a later turn, so a spinner can stop.
    if (finished) {
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [guard = QPointer<const QObject>(context), bound = context != nullptr,
                            finished = std::move(finished)] {
                               if (!bound || guard)
                                   finished();
                           });
    }
    return nullptr;
}

// The road's reading thread: answers handed to it are read one at a time, in the order they
// came, and each delivery goes back to the main thread through this object, a child of the
// application. Closing waits for a read under way; a delivery not yet run is dropped.
class AnswerReading : public QObject
{
public:
    static AnswerReading* shared()
    {
        static QPointer<AnswerReading> instance;
        if (!instance)
            instance = new AnswerReading(QCoreApplication::instance());
        return instance;
    }
    ~AnswerReading() override { m_pool.waitForDone(); }

    // Runs `read` on the reading thread, then what it returned on this object's (main) thread.
    void start(std::function<Interface::Delivery()> read)
    {
        m_pool.start([this, read = std::move(read)] {
            QMetaObject::invokeMethod(this, read(), Qt::QueuedConnection);
        });
    }
    // Every read done and its delivery run.
    void settle()
    {
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }

private:
    explicit AnswerReading(QObject* parent) : QObject(parent) { m_pool.setMaxThreadCount(1); }

    QThreadPool m_pool;
};

// What runs when an off-thread request ends: its answer goes to the reading thread, which reads
// its text, the reply code and, unless a GET was answered -126, the caller's reader; back on the
// main thread the road's own rule runs first, then, while the context lives, the delivery and
// finished. The context's guard and finished travel untouched through the reading thread.
ApiSessionClient::Completion readingCompletion(const QObject* context, bool expiredReachesHandler,
                                               Interface::OffThreadReader read,
                                               Interface::Finished finished)
{
    struct Ending
    {
        QPointer<const QObject> guard;
        bool bound = false;
        Interface::Finished finished;
    };
    auto ending = std::make_shared<const Ending>(Ending{context, context != nullptr, std::move(finished)});
    return [ending, expiredReachesHandler, read = std::move(read)](
               const ApiSessionClient::JsonAnswer& received, const Error& transferError) {
        // The reading thread only carries `ending` into the delivery: it is made, read and
        // dropped on the main thread.
        AnswerReading::shared()->start([ending, expiredReachesHandler, read, received,
                                        transferError]() mutable -> Interface::Delivery {
            std::pair<JsonTape, Error> answer = readTape(received, transferError);
            const bool expired = !answer.second && replyCode(answer.first) == kReplyCodeLoginExpired;
            Interface::Delivery delivery;
            if (!expired || expiredReachesHandler)
                delivery = read(JsonFields(answer.first, 0), answer.second);
            return [ending = std::move(ending), expired, delivery = std::move(delivery)] {
                if (expired)
                    UserManger::manger()->logout();
                if (ending->bound && !ending->guard)
                    return;
                if (delivery)
                    delivery();
                // The delivery may have closed the screen that was the context.
                if (ending->bound && !ending->guard)
                    return;
                if (ending->finished)
                    ending->finished();
            };
        });
    };
}
} // namespace

QNetworkReply* Interface::request(const QString& path, Method method,
                                  const RequestParameters& parameters, const QObject* context,
                                  Handler handler, Finished finished)
{
    return sendRequest(path, method, parameters, context,
                       [context, &handler](bool expiredReachesHandler, Finished finished) {
                           return boundCompletion(context, true, expiredReachesHandler,
                                                  std::move(handler), std::move(finished));
                       },
                       std::move(finished));
}

QNetworkReply* Interface::requestRead(const QString& path, Method method,
                                      const RequestParameters& parameters, const QObject* context,
                                      OffThreadReader read, Finished finished)
{
    return sendRequest(path, method, parameters, context,
                       [context, &read](bool expiredReachesHandler, Finished finished) {
                           return readingCompletion(context, expiredReachesHandler, std::move(read),
                                                    std::move(finished));
                       },
                       std::move(finished));
}

void Interface::settleReadsForTests()
{
    AnswerReading::shared()->settle();
}

bool Interface::isServiceUrl(const QUrl& url)
{
    if (!ApiSessionClient::isAllowedUrl(url))
        return false;
    const QString host = url.host().toLower();
    const QString apiUrl = ConfigManger::manger()->config().apiUrl;
    return host == ApiSessionClient::sharedClient()->baseUrl().host().toLower()
           || (!apiUrl.isEmpty() && host == QUrl(apiUrl).host().toLower());
}

QNetworkReply* Interface::upload(const QString& path, const QVariantMap& file,
                                 const QObject* context, Handler handler, Finished finished)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->append(jpegPart(QStringLiteral("file"), QStringLiteral("avatar"),
                          file.value(QStringLiteral("file")).toByteArray()));
    body->append(formPart(QStringLiteral("token"),
                          file.value(QStringLiteral("token")).toString().toUtf8()));
    return ApiSessionClient::sharedClient()->POST(
        path, body,
        boundCompletion(context, false, true, std::move(handler), std::move(finished)));
}

QNetworkReply* Interface::multiUpload(const QString& path, const RequestParameters& parameters,
                                      const QList<QVariantMap>& files, const QObject* context,
                                      Handler handler, Finished finished)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& item : parameters.items())
        body->append(formPart(item.first, RequestParameters::textOf(item.second).toUtf8()));
    for (const QVariantMap& entry : files) {
        body->append(formPart(QStringLiteral("telephone"),
                              entry.value(QStringLiteral("telephone")).toString().toUtf8()));
        body->append(formPart(QStringLiteral("type"),
                              entry.value(QStringLiteral("type")).toString().toUtf8()));
        body->append(jpegPart(QStringLiteral("uploadFile"),
                              entry.value(QStringLiteral("fileName")).toString(),
                              entry.value(QStringLiteral("file")).toByteArray()));
    }
    return ApiSessionClient::sharedClient()->POST(
        path, body,
        boundCompletion(context, false, true, std::move(handler), std::move(finished)));
}

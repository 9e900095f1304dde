#pragma once

#include "core/Error.h"
#include "core/RequestParameters.h"
#include "model/JsonReaders.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNetworkReply;
class QObject;

// The one road to the service, and the document store.
class Interface
{
public:
    // (answer, error): on a delivered answer the decoded JSON and a null error; on a failure
    // an undefined answer and the error.
    using Handler = std::function<void(const QJsonValue& answer, const Error& error)>;
    // Runs once when a request has ended, after its handler, or in place of it when the road
    // does not call the handler: a loading flag, a spinner or a refresh header can always end.
    using Finished = std::function<void()>;

    enum class Method { GET = 0, POST = 1 };

    // Sends one request. The request is bound to its context: once the context is destroyed,
    // neither the handler nor finished runs (the answer is dropped; a screen needs no guard of
    // its own). A null context binds the request to nothing (app-wide requests).
    // A GET answered "code" -126 logs the member out and does not call its handler (a POST
    // does, after the log-out); finished runs all the same. A method outside the enum sends
    // nothing and returns nullptr; finished then runs on a later turn of the event loop.
    // Neither callback ever runs inside this call.
    static QNetworkReply* request(const QString& path, Method method,
                                  const RequestParameters& parameters, const QObject* context,
                                  Handler handler, Finished finished = {});
    // What an answer was read into, handed on by the road on the main thread.
    using Delivery = std::function<void()>;
    // Reads an answer away from the main thread and returns what hands the result on. The answer
    // comes as record fields read straight from its text (nothing of it is converted but what the
    // reader reads; the fields live as long as the call), or as undefined fields and the error on
    // a failure.
    using OffThreadReader = std::function<Delivery(const JsonFields& answer, const Error& error)>;
    // request() for answers read into records, which can be long (the pages of lists): the
    // answer's text is read, and `read` runs, on the road's reading thread, one answer at a time
    // in the order the answers came, so a long answer does not hold up the window. The delivery
    // `read` returns then runs on the main thread where a handler would: bound to the context (a
    // context gone meanwhile drops it), not for a GET answered -126 (the member is logged out
    // first), and finished after it. `read` runs beside the main thread: it reads its arguments
    // and what it owns, nothing else (no screen, no singleton); the delivery may touch anything.
    static QNetworkReply* requestRead(const QString& path, Method method,
                                      const RequestParameters& parameters, const QObject* context,
                                      OffThreadReader read, Finished finished = {});
    // Tests: waits until every answer handed to the reading thread has been read and its
    // delivery has run (or been dropped).
    static void settleReadsForTests();
    // True for a URL on one of the service's own hosts: it passes the road's URL rule (https, or
    // http on a loopback host) and its host is the base URL's or the configured API URL's.
    // Secrets (the login token after "#") go only into such URLs.
    static bool isServiceUrl(const QUrl& url);

    // Multipart POST of the avatar: file = {"file": QByteArray (JPEG), "token": QString}.
    // Bound to its context like request().
    static QNetworkReply* upload(const QString& path, const QVariantMap& file,
                                 const QObject* context, Handler handler, Finished finished = {});
    // Multipart POST of several images: each file entry has "telephone", "type", "file",
    // "fileName". Bound to its context like request().
    static QNetworkReply* multiUpload(const QString& path, const RequestParameters& parameters,
                                      const QList<QVariantMap>& files, const QObject* context,
                                      Handler handler, Finished finished = {});

    // Document store: property-list documents in the documents folder, by name. Null members
    // and elements are dropped on write (a property list has none); a failed write returns
    // false and leaves the older file. A name holding "/" or "..", or an empty one, is refused:
    // write gives false, read absent, delete does nothing, documentsPath(name) a null text.
    static bool writeFile(const QJsonObject& document, const QString& name);
    static std::optional<QJsonObject> readFileFromPath(const QString& name);
    static void deleteFileWithFileName(const QString& name);
    static QString documentsPath(const QString& name);
    static QString documentsPath();
    static QString bundlePath(const QString& name);

    // The share-record table in "sahre_list/share_list.db".
    static QString share_list_path();
    static bool add_share_id_to_db(const QString& shareId, int type);
    static QVariantMap fetch_share_item_from_db(const QString& shareId);
    static bool remove_share_list_db();
};

#pragma once

#include "core/Error.h"
#include "core/RequestParameters.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNetworkReply;

// The one road to the service, and the document store.
class Interface
{
public:
    // (answer, error): on a delivered answer the decoded JSON and a null error; on a failure
    // an undefined answer and the error.
    using Handler = std::function<void(const QJsonValue& answer, const Error& error)>;

    enum Method { GET = 0, POST = 1 };

    // Sends one request (method 0 GET, 1 POST; any other sends nothing and returns nullptr).
    static QNetworkReply* request(const QString& path, int method,
                                  const RequestParameters& parameters, Handler handler);
    // Multipart POST of the avatar: file = {"file": QByteArray (JPEG), "token": QString}.
    static QNetworkReply* upload(const QString& path, const QVariantMap& file, Handler handler);
    // Multipart POST of several images: each file entry has "telephone", "type", "file",
    // "fileName".
    static QNetworkReply* multiUpload(const QString& path, const RequestParameters& parameters,
                                      const QList<QVariantMap>& files, Handler handler);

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

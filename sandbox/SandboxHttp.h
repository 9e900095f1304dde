#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// One uploaded file of a multipart request.
struct SandboxFile
{
    QString name;        // form field name
    QString fileName;    // file name given by the client
    QByteArray contentType;
    QByteArray data;
};

// One request as the sandbox sees it: the path without leading slashes, the method and the
// parameters in the order the client sent them (query for GET, body for POST).
struct SandboxRequest
{
    QByteArray method;
    QString path;
    QList<QPair<QString, QString>> params;
    QList<SandboxFile> files;
    QByteArray body;

    bool has(const QString& key) const;
    // The last value sent under the key; a null QString when the key was not sent.
    QString value(const QString& key) const;
};

// What the sandbox answers: a status, a content type and a body.
struct SandboxReply
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;

    static SandboxReply json(const QJsonObject& object, int status = 200);
    // The service's reply envelope {"code", "message", "data"}. "data" is never null: an
    // answer the app caches has to be storable as a property list.
    static SandboxReply envelope(int code, const QString& message,
                                 const QJsonValue& data = QJsonObject());
    static SandboxReply ok(const QJsonValue& data = QJsonObject(),
                           const QString& message = QStringLiteral("成功"));
    static SandboxReply fail(int code, const QString& message);
    static SandboxReply html(const QByteArray& page, int status = 200);
    static SandboxReply png(const QByteArray& data);
};

namespace SandboxForm {
// Decodes application/x-www-form-urlencoded text: pairs split at "&" and the first "=",
// "+" read as a blank, percent escapes decoded as UTF-8. Order is kept.
QList<QPair<QString, QString>> decode(const QByteArray& encoded);

// Splits a multipart/form-data body by the boundary of its content type. Plain fields become
// parameters (in order), parts with a file name become files. False when the body is not
// multipart or has no boundary.
bool decodeMultipart(const QByteArray& contentType, const QByteArray& body,
                     QList<QPair<QString, QString>>* params, QList<SandboxFile>* files);
} // namespace SandboxForm

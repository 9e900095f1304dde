// The request road: URL rule, common parameters, the login-expired reply, uploads.
#include "core/Interface.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/LogMask.h"
#include "core/UserManger.h"
#include "model/JsonReaders.h"
#include "platform/BundleInfo.h"
#include "ui/ShowAlert.h"

#include <QDebug>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkReply>

namespace {
constexpr int kReplyCodeLoginExpired = -126;

// The API URL and the path ("%@/%@"), or the bare path resolved against the base URL.
QString requestUrlText(const QString& path)
{
    const QString apiUrl = ConfigManger::manger()->config().apiUrl;
    const bool inHouse = BundleInfo::current().bundleIdentifier.contains(QLatin1String("inHouse"));
    if (!apiUrl.isNull() && !inHouse)
        return apiUrl + QLatin1Char('/') + path;
    return path;
}

RequestParameters withCommonParameters(const RequestParameters& callers)
{
    RequestParameters parameters = callers;
    ConfigManger* config = ConfigManger::manger();
    const QString deviceId = config->UUID();
    parameters.set(QStringLiteral("dtu"), config->channel());
    parameters.set(QStringLiteral("OSVersion"), BundleInfo::current().systemVersion);
    parameters.set(QStringLiteral("version"), config->AKU());
    if (!deviceId.isEmpty())
        parameters.set(QStringLiteral("deviceCode"), deviceId);
    else
        ShowAlertWithMessage(QStringLiteral("设备ID为空"));
    if (const auto fix = config->location()) {
        parameters.set(QStringLiteral("lon"), fix->longitude());
        parameters.set(QStringLiteral("lat"), fix->latitude());
    }
    return parameters;
}

int replyCode(const QJsonValue& answer)
{
    return answer.isObject() ? intForKey(answer.toObject(), QStringLiteral("code")) : 0;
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

ApiSessionClient::Completion plainCompletion(Interface::Handler handler)
{
    return [handler = std::move(handler)](const QJsonValue& answer, const Error& error) {
        if (handler)
            handler(answer, error);
    };
}
} // namespace

QNetworkReply* Interface::request(const QString& path, int method,
                                  const RequestParameters& parameters, Handler handler)
{
    const QString apiUrl = ConfigManger::manger()->config().apiUrl;
    qInfo().noquote() << QStringLiteral("api>>>>>>>>>>  %1").arg(apiUrl.isNull() ? QStringLiteral("(null)") : apiUrl);
    const QString urlText = requestUrlText(path);
    qInfo().noquote() << QStringLiteral("api<<<<<<<<<  %1").arg(urlText);
    const RequestParameters sent = withCommonParameters(parameters);
    qInfo().noquote() << QStringLiteral("params = %1").arg(describeForLog(sent));

    ApiSessionClient* client = ApiSessionClient::sharedClient();
    if (method == POST) {
        return client->POST(urlText, sent,
                            [handler = std::move(handler)](const QJsonValue& answer, const Error& error) {
                                if (!error && replyCode(answer) == kReplyCodeLoginExpired)
                                    UserManger::manger()->logout();
                                if (handler)
                                    handler(answer, error);
                            });
    }
    if (method == GET) {
        return client->GET(urlText, sent,
                           [handler = std::move(handler)](const QJsonValue& answer, const Error& error) {
                               if (!error && replyCode(answer) == kReplyCodeLoginExpired) {
                                   UserManger::manger()->logout();
                                   return;
                               }
                               if (handler)
                                   handler(answer, error);
                           });
    }
    return nullptr;
}

QNetworkReply* Interface::upload(const QString& path, const QVariantMap& file, Handler handler)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    body->append(jpegPart(QStringLiteral("file"), QStringLiteral("avatar"),
                          file.value(QStringLiteral("file")).toByteArray()));
    body->append(formPart(QStringLiteral("token"),
                          file.value(QStringLiteral("token")).toString().toUtf8()));
    return ApiSessionClient::sharedClient()->POST(path, body, plainCompletion(std::move(handler)));
}

QNetworkReply* Interface::multiUpload(const QString& path, const RequestParameters& parameters,
                                      const QList<QVariantMap>& files, Handler handler)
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
    return ApiSessionClient::sharedClient()->POST(path, body, plainCompletion(std::move(handler)));
}

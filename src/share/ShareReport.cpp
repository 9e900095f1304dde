/*
 * Sends share reports to the service and handles their answers. send shows the status HUD and
 * posts the request without binding it to any object. When the reply comes back, it dismisses the
 * HUD before anything else. An Ignored answer stops there; a Credited answer is read through
 * ApiReply and goes either to onCredited or to the error HUD. sendPreReport builds its own
 * parameters and sends a request with no reply handler.
 */
#include "share/ShareReport.h"

#include "share/ShareManger.h"
#include "core/ApiReply.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/JsonReaders.h"
#include "ui/StatusHud.h"

#include <QVariant>

namespace ShareReport {

void send(const QString& path, const RequestParameters& parameters, Answer answer,
          std::function<void(const QJsonObject& reply)> onCredited)
{
    StatusHud::show();
    // A report belongs to the app, not to a screen: bound to nothing.
    Interface::request(path, Interface::Method::POST, parameters, nullptr,
                       [answer, onCredited](const QJsonValue& reply, const Error& error) {
                           StatusHud::dismiss();
                           // The HUD is dismissed before this check, so an ignored report still
                           // clears the spinner.
                           if (answer == Answer::Ignored)
                               return;
                           // The share went out but was not credited: the member learns why.
                           const ApiReply read(reply, error);
                           if (!read.accepted()) {
                               StatusHud::showError(read.failureText());
                               return;
                           }
                           // An empty callback is allowed; a credited reply then only clears the
                           // HUD.
                           if (onCredited)
                               onCredited(read.object());
                       });
}

void postSuccess(const QJsonObject& reply)
{
    Utilities::postNotification(QStringLiteral("share_success_report"), QVariant(reply));
}

QString token()
{
    return UserManger::manger()->user().token;
}

void sendPreReport(const QString& contentId, const std::optional<QJsonObject>& itemWeixin, int platform, int type)
{
    // Missing settings give a null string, which the isEmpty check below treats the same as an
    // absent key.
    const auto appIdOf = [](const std::optional<QJsonObject>& weixin) {
        return weixin ? JsonValue::toText(legalValueForKey(*weixin, QStringLiteral("appId"))) : QString();
    };
    QString appId = appIdOf(itemWeixin);
    // The configuration's id is used only when the item's id is empty, whether the item has no
    // settings or its settings lack "appId".
    if (appId.isEmpty())
        appId = appIdOf(ConfigManger::manger()->config().wxConfig);
    // contentId is always sent, even when it is empty, while appId is added only when one was
    // found.
    RequestParameters parameters{{QStringLiteral("contentId"), contentId}};
    if (!appId.isEmpty())
        parameters.set(QStringLiteral("appId"), appId);
    parameters.set(QStringLiteral("platform"), platform);
    parameters.set(QStringLiteral("type"), type);
    parameters.set(QStringLiteral("token"), token());
    // Nothing waits for the answer; the share manager lives as long as the app.
    Interface::request(QStringLiteral("api/app/beforeAddShare"), Interface::Method::POST, parameters,
                       ShareManger::manger(), {});
}

} // namespace ShareReport

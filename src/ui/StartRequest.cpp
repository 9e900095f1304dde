/*
 * Builds the start request's parameters and turns its answer into the app configuration.
 * parameters() reads stored defaults and config values, then sets the stored "isFirst" flag.
 * accept() stamps "start_time" and checks the envelope through acceptedEnvelope(); on success it
 * caches the envelope and hands the parsed AppConfig to ConfigManger. Every rejection is reported
 * on the error HUD and returns nothing.
 */
#include "ui/StartRequest.h"

#include "core/ApiReply.h"
#include "core/ConfigManger.h"
#include "model/JsonReaders.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/NetworkKind.h"
#include "platform/UserDefaults.h"
#include "ui/StatusHud.h"

#include <QJsonObject>

namespace StartRequest {

RequestParameters parameters()
{
    UserDefaults& defaults = UserDefaults::standard();
    const bool isFirst = defaults.boolForKey(QStringLiteral("isFirst"));
    const QString token = defaults.stringForKey(QStringLiteral("access_token"));
    ConfigManger* config = ConfigManger::manger();
    RequestParameters parameters{
        {QStringLiteral("version"), config->AKU()},
        {QStringLiteral("platform"), QStringLiteral("1")},
        {QStringLiteral("OSVersion"), BundleInfo::current().systemVersion},
        {QStringLiteral("dtu"), config->channel()},
        {QStringLiteral("isFirst"), isFirst ? 1 : 0},
        {QStringLiteral("network"), NetworkKind::current()},
    };
    if (!token.isEmpty())
        parameters.set(QStringLiteral("token"), token);
    // The flag is written after it was read, so only a request built while it reads false carries
    // "isFirst" 0; every later call sends 1.
    defaults.setObject(true, QStringLiteral("isFirst"));
    return parameters;
}

std::optional<QJsonObject> acceptedEnvelope(const QJsonValue& answer, const Error& error)
{
    const ApiReply reply(answer, error);
    if (!reply.accepted()) {
        StatusHud::showError(reply.failureText());
        return std::nullopt;
    }
    return reply.object();
}

std::optional<AppConfig> accept(const QJsonValue& answer, bool failed)
{
    if (failed) {
        StatusHud::showError(Error::noAnswerText());
        return std::nullopt;
    }
    UserDefaults& defaults = UserDefaults::standard();
    // Written before the envelope is checked, so a rejected answer renews "start_time" too; only a
    // missing answer leaves it as it was.
    defaults.setObject(Clock::shared()->now(), QStringLiteral("start_time"));
    defaults.synchronize();
    const std::optional<QJsonObject> envelope = acceptedEnvelope(answer);
    if (!envelope)
        return std::nullopt;
    ConfigManger::cacheStartAnswer(*envelope);
    const AppConfig config = makeRecord<AppConfig>(envelope->value(QStringLiteral("data")));
    ConfigManger::manger()->setConfig(config);
    return config;
}

} // namespace StartRequest

#pragma once

#include "core/Error.h"
#include "core/RequestParameters.h"
#include "model/AppConfig.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// The start request "api/app/start", shared by the launch and the settings page's repair.
namespace StartRequest {

// The start parameters: "version", "platform" "1", "OSVersion", "dtu", "isFirst" (0 or 1 from the
// user-defaults flag), "network" and, when an "access_token" is stored, "token". Reading them marks
// the flag "isFirst" as set, as sending a start does.
RequestParameters parameters();

// The envelope of an accepted answer ("code" 0). Otherwise shows why there is none (the error
// HUD with the service's message, or the no-network text without an answer or for one that is
// no envelope at all) and gives nothing.
std::optional<QJsonObject> acceptedEnvelope(const QJsonValue& answer, const Error& error = Error());

// An answer to the start request. No answer (`failed`) shows the error HUD
// `Error::noAnswerText()` and gives nothing. Any answer renews "start_time"; one that is no envelope, or whose
// "code" is not 0, shows why (error HUD) and leaves the configuration as it was. An accepted one
// is cached as "config_file" and its configuration put in force, and is returned.
std::optional<AppConfig> accept(const QJsonValue& answer, bool failed);

} // namespace StartRequest

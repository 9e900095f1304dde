#pragma once

#include "core/RequestParameters.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// Sends one share report to the service: the status HUD spins while it is on its way and is
// dismissed when the answer arrives, whatever it is.
namespace ShareReport {

enum class Answer {
    Ignored,  // nothing is done with the answer (mission reports)
    Credited, // "code" 0 → onCredited; another code → error HUD with "message"
};

// onCredited receives the whole answer (a code-0 reply); a credited report without an answer
// shows the no-network text in the error HUD.
void send(const QString& path, const RequestParameters& parameters, Answer answer,
          std::function<void(const QJsonObject& reply)> onCredited = {});

// Posts "share_success_report" with the whole answer.
void postSuccess(const QJsonObject& reply);

// The member's token sent with every report.
QString token();

// The pre-report of a panel choice: POST "api/app/beforeAddShare" with "contentId", "appId" (the
// item's own WeChat settings' "appId" when it has one, else the configuration's; left out when
// neither has one), "platform", "type" (1 article, 2 image poster) and "token". Nothing is done
// with the answer.
void sendPreReport(const QString& contentId, const std::optional<QJsonObject>& itemWeixin, int platform,
                   int type);

} // namespace ShareReport

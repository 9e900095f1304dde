#pragma once

#include "core/RequestParameters.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// Sends one share report to the service: the status HUD spins while it is on its way and is
// dismissed when the answer arrives, whatever it is.
namespace ShareReport {

enum class Answer {
    Ignored,  // nothing is done with the answer (mission reports)
    Credited, // "code" 0 → onCredited; another code → error HUD with "message"
};

// onCredited receives the whole answer (a code-0 reply); a missing answer does nothing more.
void send(const QString& path, const RequestParameters& parameters, Answer answer,
          std::function<void(const QJsonObject& reply)> onCredited = {});

// Posts "share_success_report" with the whole answer.
void postSuccess(const QJsonObject& reply);

// The member's token sent with every report.
QString token();

} // namespace ShareReport

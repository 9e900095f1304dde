#pragma once

#include "platform/Analytics.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// What the app showed and reported, recorded from the signals of the overlays, the status HUD,
// the push client and the analytics observer (the app itself keeps no such history). A TestEnvironment starts
// a fresh record.
namespace Recorded {

// Clears every record and, the first time, starts listening.
void start();

// Every toast text shown, oldest first.
QStringList toasts();
QString lastToast();
// Every alert or action sheet shown, oldest first ("title|message|button,button").
QStringList alerts();
// Every status-HUD call in order: "spinner", "spinner:<text>", "success:<text>",
// "error:<text>", "info:<text>", "dismiss".
QStringList hud();
QString lastHudEvent();
// Hides the status HUD and starts its record afresh ("count from here").
void resetHud();
// Every remote notification the app handed to the push client, oldest first.
QList<QJsonObject> handedNotifications();
// Every analytics call, oldest first.
const QList<Analytics::Call>& analytics();
void clearAnalytics();

} // namespace Recorded

/*
 * Records what the overlays, the status HUD, the push client and the analytics observer report,
 * into one process-wide Record that every accessor reads. start() must come first: on its first
 * call it hooks the signals through listen(), and on every call it replaces the record with an
 * empty one, so later starts clear the history without connecting twice. The accessors return
 * copies of the lists, except analytics(), which returns a reference into the live record.
 */
#include "Recorded.h"

#include "platform/PushMessages.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"

namespace Recorded {
namespace {
struct Record
{
    QStringList toasts;
    QStringList alerts;
    QStringList hud;
    QList<QJsonObject> handedNotifications;
    QList<Analytics::Call> analytics;
};

Record& record()
{
    static Record r;
    return r;
}

// Turns a HUD call into its recorded text by indexing names with the kind's value. A spinner
// without text stays bare ("spinner"), while any other kind keeps the colon even with empty text,
// so success with "" gives "success:".
QString hudEvent(StatusHud::Kind kind, const QString& text)
{
    static const char* const names[] = {"spinner", "success", "error", "info"};
    QString event = QString::fromLatin1(names[kind]);
    if (kind != StatusHud::Spinner || !text.isEmpty())
        event += u':' + text;
    return event;
}

void listen()
{
    // Stops a later start() from connecting the same signals again, which would record each event
    // twice.
    static bool listening = false;
    if (listening)
        return;
    listening = true;
    Overlays* overlays = Overlays::shared();
    QObject::connect(overlays, &Overlays::toastShown, overlays,
                     [](const QString& text) { record().toasts.append(text); });
    QObject::connect(overlays, &Overlays::alertShown, overlays,
                     [](const QString& title, const QString& message, const QStringList& buttons) {
                         record().alerts.append(title + u'|' + message + u'|' + buttons.join(u','));
                     });
    StatusHud* hud = StatusHud::shared();
    QObject::connect(hud, &StatusHud::presented, hud, [](StatusHud::Kind kind, const QString& text) {
        record().hud.append(hudEvent(kind, text));
    });
    QObject::connect(hud, &StatusHud::dismissRequested, hud,
                     [] { record().hud.append(QStringLiteral("dismiss")); });
    PushMessages* push = PushMessages::shared();
    QObject::connect(push, &PushMessages::notificationHanded, push,
                     [](const QJsonObject& userInfo) { record().handedNotifications.append(userInfo); });
    Analytics::setObserver([](const Analytics::Call& call) { record().analytics.append(call); });
}
} // namespace

void start()
{
    listen();
    record() = Record();
}

QStringList toasts()
{
    return record().toasts;
}

QString lastToast()
{
    return record().toasts.isEmpty() ? QString() : record().toasts.last();
}

QStringList alerts()
{
    return record().alerts;
}

QStringList hud()
{
    return record().hud;
}

QString lastHudEvent()
{
    return record().hud.isEmpty() ? QString() : record().hud.last();
}

void resetHud()
{
    StatusHud::shared()->reset();
    // The record is emptied after the reset, so anything the reset itself reports is not counted.
    record().hud.clear();
}

QList<QJsonObject> handedNotifications()
{
    return record().handedNotifications;
}

const QList<Analytics::Call>& analytics()
{
    return record().analytics;
}

void clearAnalytics()
{
    record().analytics.clear();
}

} // namespace Recorded

/*
 * Holds the app-wide overlay state behind one shared instance: one toast hidden when its delay
 * ends, a stack of alerts whose top is current, and pop-ups held by weak pointers. Each change
 * emits its changed signal so views re-read. showAlert() pushes and tapButton() pops, running the
 * handler after the alert is off the stack; pop-ups are added and removed by their own calls and
 * dropped when destroyed.
 */
#include "ui/Overlays.h"

#include "ui/StatusHud.h"

#include "core/LogCategories.h"

#include <QDebug>

#include <algorithm>

Overlays* Overlays::shared()
{
    // Made on first call with no parent and never deleted.
    static Overlays* overlays = new Overlays;
    return overlays;
}

Overlays::Overlays(QObject* parent)
    : QObject(parent), m_toastDelay(this, [this] { hideToast(); })
{
}

void Overlays::resetForTests()
{
    Overlays* o = shared();
    o->m_toastDelay.stop();
    o->m_toastText.clear();
    o->m_toastYOffset = 0;
    o->m_toastDuration = 0;
    o->m_toastVisible = false;
    o->m_alerts.clear();
    o->m_popups.clear();
    o->m_screenHeight = 667;
    emit o->toastChanged();
    emit o->alertChanged();
    emit o->popupsChanged();
    emit o->screenChanged();
    StatusHud::shared()->reset();
}

void Overlays::setScreenHeight(double height)
{
    if (qFuzzyCompare(m_screenHeight, height))
        return;
    m_screenHeight = height;
    emit screenChanged();
}

void Overlays::showToast(const QString& text, double yOffset, double seconds)
{
    m_toastText = text;
    m_toastYOffset = yOffset;
    m_toastDuration = seconds;
    m_toastVisible = true;
    // Restarting replaces any earlier toast and its countdown; 2.5 seconds gives 2500 ms.
    m_toastDelay.start(int(seconds * 1000));
    emit toastShown(text);
    emit toastChanged();
}

void Overlays::hideToast()
{
    m_toastVisible = false;
    emit toastChanged();
}

StatusHud* Overlays::statusHud() const
{
    return StatusHud::shared();
}

void Overlays::showAlert(const AlertRequest& request)
{
    AlertRequest alert = request;
    // The handler is wrapped to run only while its context lives.
    if (alert.context && alert.handler) {
        alert.handler = [context = QPointer<const QObject>(alert.context),
                         handler = std::move(alert.handler)](int index) {
            if (context)
                handler(index);
        };
    }
    alert.context = nullptr; // the guard above holds it now
    m_alerts.append(alert);
    // Dropped after appending, so the new alert counts toward the limit.
    dropFloodedAlerts(alert.floodKind, alert.floodLimit);
    emit alertShown(alert.title, alert.message, alert.buttons);
    emit alertChanged();
}

void Overlays::dropFloodedAlerts(const QString& kind, int limit)
{
    if (kind.isEmpty() || limit <= 0)
        return;
    auto ofKind = [&kind](const AlertRequest& alert) { return alert.floodKind == kind; };
    // The one just shown is on top: the oldest of the kind are the lowest in the stack.
    for (qsizetype held = std::count_if(m_alerts.cbegin(), m_alerts.cend(), ofKind); held > limit; --held) {
        m_alerts.erase(std::find_if(m_alerts.begin(), m_alerts.end(), ofKind));
        qCInfo(lcUi).noquote() << kind << "alert dropped: more than" << limit - 1 << "waiting; the oldest goes";
    }
}

AlertRequest Overlays::currentAlert() const
{
    // An empty stack gives a default request.
    return m_alerts.isEmpty() ? AlertRequest{} : m_alerts.last();
}

int Overlays::alertCancelButton() const
{
    if (!alertIsActionSheet())
        return -1;
    const AlertRequest& sheet = m_alerts.last();
    // A cancel index outside the buttons gives -1.
    return sheet.cancelButton >= 0 && sheet.cancelButton < sheet.buttons.size() ? sheet.cancelButton : -1;
}

void Overlays::tapButton(int index)
{
    // No alert or an out-of-range index removes nothing and runs no handler.
    if (m_alerts.isEmpty() || index < 0 || index >= m_alerts.last().buttons.size())
        return;
    // Take it off first: the handler may show the next alert.
    const AlertRequest alert = m_alerts.takeLast();
    emit alertChanged();
    if (alert.handler)
        alert.handler(index);
}

void Overlays::addPopup(QObject* popup)
{
    if (!popup || hasPopup(popup))
        return;
    m_popups.append(popup);
    // Removes the pop-up, and any entry already nulled, when it is destroyed.
    connect(popup, &QObject::destroyed, this, [this, popup] {
        m_popups.removeIf(
            [popup](const QPointer<QObject>& p) { return p.isNull() || p.data() == popup; });
        emit popupsChanged();
    });
    emit popupsChanged();
}

void Overlays::removePopup(QObject* popup)
{
    if (!popup || !hasPopup(popup))
        return;
    // Disconnected so its later destruction emits no second popupsChanged.
    disconnect(popup, &QObject::destroyed, this, nullptr);
    m_popups.removeIf([popup](const QPointer<QObject>& p) { return p == popup; });
    emit popupsChanged();
}

QList<QObject*> Overlays::popups() const
{
    QList<QObject*> list;
    // Entries whose object is gone are skipped.
    for (const QPointer<QObject>& p : m_popups) {
        if (p)
            list.append(p.data());
    }
    return list;
}

QQmlListProperty<QObject> Overlays::popupList()
{
    return qmlListOf<QObject, Overlays, &Overlays::popups>(this);
}

bool Overlays::hasPopup(QObject* popup) const
{
    return popup && m_popups.contains(popup);
}

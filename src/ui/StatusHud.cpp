/*
 * Keeps the one HUD's kind, text and visible and active flags, plus the delay that hides a mark.
 * The static calls forward to the shared instance. present() shows a spinner or mark and arms the
 * mark's auto-hide. requestDismiss() hides a spinner at once but lets a mark finish its minimum
 * time. Every state change emits changed() for the QML properties.
 */
#include "ui/StatusHud.h"

#include "platform/Clock.h"

#include <algorithm>

StatusHud* StatusHud::shared()
{
    static StatusHud* hud = new StatusHud;
    return hud;
}

StatusHud::StatusHud(QObject* parent)
    : QObject(parent), m_hideDelay(this, [this] { hideNow(); })
{
}

void StatusHud::show(const QString& text)
{
    shared()->present(Spinner, text);
}

void StatusHud::showSuccess(const QString& text)
{
    shared()->present(Success, text);
}

void StatusHud::showError(const QString& text)
{
    shared()->present(Error, text);
}

void StatusHud::showInfo(const QString& text)
{
    shared()->present(Info, text);
}

void StatusHud::dismiss()
{
    shared()->requestDismiss();
}

double StatusHud::displayDuration(const QString& text)
{
    // Example: 10 characters give 0.5 + 0.6 = 1.1 s; 3 give 0.68, raised to 1.0; 100 give 6.5,
    // capped at 5.0.
    return std::clamp(0.5 + 0.06 * text.size(), minimumDisplay, 5.0);
}

void StatusHud::present(Kind kind, const QString& text)
{
    // Emitted before any state changes, so observers see every call, even one that repeats what is
    // shown.
    emit presented(kind, text);
    m_hideDelay.stop();
    m_kind = kind;
    m_text = text;
    m_visible = true;
    m_active = kind == Spinner;
    if (kind != Spinner) {
        // A mark's minimum time counts from its own showing, not from a spinner before it.
        m_markShownAt = Clock::shared()->now();
        m_hideDelay.start(int(displayDuration(text) * 1000));
    }
    emit changed();
}

void StatusHud::requestDismiss()
{
    emit dismissRequested();
    if (!m_visible)
        return;
    if (m_kind == Spinner) {
        hideNow();
        return;
    }
    m_active = false;
    const qint64 shownMs = m_markShownAt.msecsTo(Clock::shared()->now());
    const qint64 minimumMs = qint64(minimumDisplay * 1000);
    // A mark shown 300 ms ago has 700 ms left; one shown 1.2 s ago gives -200 and hides now. The
    // min keeps the wait at one minimum at most if the clock went back.
    const qint64 leftMs = std::min(minimumMs, minimumMs - shownMs);
    if (leftMs <= 0) {
        hideNow();
        return;
    }
    // Keep the mark on screen for the rest of its minimum time.
    m_hideDelay.start(int(leftMs));
    emit changed();
}

void StatusHud::hideNow()
{
    m_hideDelay.stop();
    m_visible = false;
    m_active = false;
    emit changed();
}

void StatusHud::reset()
{
    m_hideDelay.stop();
    m_kind = Spinner;
    m_text.clear();
    m_visible = false;
    m_active = false;
    emit changed();
}

/*
 * show() adds the pop-up to the shared overlays once; dismiss() hides it at once, then after
 * animationMs removes and deletes it, and it cannot be shown again.
 */
#include "ui/OverlayPopup.h"

#include "platform/Clock.h"
#include "ui/Overlays.h"

#include <QPointer>

void OverlayPopup::show()
{
    if (m_shown || m_dismissing)
        return;
    Overlays::shared()->addPopup(this);
    m_shown = true;
    emit shownChanged();
}

void OverlayPopup::dismiss()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    m_shown = false;
    emit shownChanged();
    // The guard skips removal if the pop-up was deleted before the delay ends.
    QPointer<OverlayPopup> self(this);
    Clock::shared()->after(m_animationMs, this, [self] {
        if (!self)
            return;
        Overlays::shared()->removePopup(self);
        self->deleteLater();
    });
}

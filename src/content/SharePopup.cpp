/*
 * Shows a pop-up through the window overlays and later removes it; show is ignored once shown or
 * dismissing, and dismiss acts only once.
 */
#include "content/SharePopup.h"

#include "ui/Overlays.h"

#include <QPointer>
#include <QTimer>

void SharePopup::show()
{
    if (m_shown || m_dismissing)
        return;
    Overlays::shared()->addPopup(this);
    m_shown = true;
    emit shownChanged();
}

void SharePopup::dismiss()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    // `shown` turns false at once so the view animates out during the 200 ms before removal.
    m_shown = false;
    emit shownChanged();
    QPointer<SharePopup> self(this);
    QTimer::singleShot(AnimationMs, this, [self] {
        if (!self)
            return;
        Overlays::shared()->removePopup(self);
        self->deleteLater();
    });
}

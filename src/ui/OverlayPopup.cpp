#include "ui/OverlayPopup.h"

#include "ui/Overlays.h"

#include <QPointer>
#include <QTimer>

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
    QPointer<OverlayPopup> self(this);
    QTimer::singleShot(m_animationMs, this, [self] {
        if (!self)
            return;
        Overlays::shared()->removePopup(self);
        self->deleteLater();
    });
}

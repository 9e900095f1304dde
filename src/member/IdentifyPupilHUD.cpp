/*
 * Keeps at most one HUD in a function-local static guarded pointer. show() does nothing while one
 * is registered, and hide() clears the slot first, so current() and a new show() no longer see a
 * HUD that is fading out.
 */
#include "member/IdentifyPupilHUD.h"

#include <QPointer>

namespace {
QPointer<IdentifyPupilHUD>& shown()
{
    static QPointer<IdentifyPupilHUD> hud;
    return hud;
}
} // namespace

void IdentifyPupilHUD::show()
{
    if (shown())
        return;
    shown() = new IdentifyPupilHUD;
    shown()->OverlayPopup::show();
}

void IdentifyPupilHUD::dismiss()
{
    if (IdentifyPupilHUD* hud = shown())
        hud->hide();
}

IdentifyPupilHUD* IdentifyPupilHUD::current()
{
    return shown();
}

void IdentifyPupilHUD::hide()
{
    // Only the registered HUD clears the slot, so hiding an older one leaves a newer one in place.
    if (shown() == this)
        shown() = nullptr;
    // Fades out, then leaves the window and deletes itself.
    OverlayPopup::dismiss();
}

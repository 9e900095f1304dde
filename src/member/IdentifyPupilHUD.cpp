#include "member/IdentifyPupilHUD.h"

#include "platform/PopupLayer.h"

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
    PopupLayer::add(shown());
}

void IdentifyPupilHUD::dismiss()
{
    IdentifyPupilHUD* hud = shown();
    if (!hud)
        return;
    shown() = nullptr;
    PopupLayer::remove(hud);
    hud->deleteLater();
}

IdentifyPupilHUD* IdentifyPupilHUD::current()
{
    return shown();
}

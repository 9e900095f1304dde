/*
 * Returns true for a non-null poster; otherwise it shows the status HUD error and returns false.
 */
#include "share/InviteShare.h"

#include "ui/StatusHud.h"

bool InvitePosterReady(const QImage& poster)
{
    if (!poster.isNull())
        return true;
    StatusHud::showError(QStringLiteral("邀请海报还没有准备好，请稍后再试"));
    return false;
}

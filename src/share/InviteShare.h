#pragma once

#include <QImage>

// Whether an invite share has its poster to send. Without one (no background read or downloaded
// yet) every invite share (the member tab, the recruiting page, the page commands) says so the
// same way: the status HUD's error "邀请海报还没有准备好，请稍后再试".
bool InvitePosterReady(const QImage& poster);

#pragma once

#include "model/Home.h"
#include "model/ShareObject.h"

#include <QImage>

// The share road of one feed article, shared by a row tap and the row's quick-share button:
// the in-app panel (pre-report, URL switch by platform, Moments rate limit, then the share
// manager) or the system share sheet (reported at once).
namespace ArticleShare {

// Logged in: true. Logged out: posts "login_failed" (the login screen comes up) and false.
bool requireLogin();

// What a panel share sends: id, title, description, cover image, `shareUrl` (else `url`),
// cover URL, income, report on, high-price flag, WeChat app id, purpose 1.
ShareObject shareObject(const Home& article, const QImage& cover);

// The panel: the article's shown platforms (the fixed five when none is shown); the chosen
// platform's code goes through choosePlatform().
void showPanel(const Home& article, const QImage& cover, double screenWidth);
// The same panel without the feed's "share_out" event (push cards).
void presentPanel(const Home& article, const QImage& cover, double screenWidth);

// A platform chosen on the panel: pre-report, URL switch and events, the Moments limit, share.
void choosePlatform(const Home& article, ShareObject object, int code);

// "api/app/beforeAddShare": sent and not awaited.
void reportAppId(const Home& article, int code);

// The system share sheet with the title, the cover and the article's `url`.
void shareAction(const Home& article, const QImage& cover);

} // namespace ArticleShare

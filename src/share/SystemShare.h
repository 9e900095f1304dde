#pragma once

#include "model/Home.h"
#include "model/ShareObject.h"

#include <QImage>
#include <QVariantList>

#include <functional>

// Shares through the system share sheet. A completed sheet is reported at once (there is no
// platform answer to wait for) with the activity type as a second parameter; a cancelled sheet
// sends nothing.
namespace SystemShare {

// The share code of an activity type; `otherCode` for any type outside the table (1 on feed
// rows and the task page; the screen's current code on the article, member and recruit pages).
int channelForActivityType(const QString& activityType, int otherCode);

// The sheet's items in order, leaving out what is absent (a null image, a text that makes no
// URL, a null title).
QVariantList items(const QString& title, const QImage& image, const QString& url);

// Called with the code once the sheet completed, before the report goes out.
using CodeHandler = std::function<void(int code)>;

// An article: its title, the cover the screen shows and its `url` (not `shareUrl`); reported
// to "api/content/addShare" with "contentId", "platform", "platdormString", "token".
void shareArticle(const Home& article, const QImage& cover, int otherCode, CodeHandler onCode = {});
// A mission's web page: the object's title, image and url; reported to
// "api/mission/addMissionShare" with "platform", "missionId", "platformString", "token".
void shareMission(const ShareObject& object, int otherCode, CodeHandler onCode = {});
// An invite: only the poster image; reported to "api/member/shareInvite" with "platform",
// "platformString", "token".
void shareInvite(const QImage& poster, int otherCode, CodeHandler onCode = {});

} // namespace SystemShare

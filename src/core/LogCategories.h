#pragma once

#include <QLoggingCategory>

// The app's log, one category per area. Information and warnings are on by default; debug
// lines are off. Turn an area off or on with QT_LOGGING_RULES, e.g.
//   QT_LOGGING_RULES="yarrowlet.road.info=false"   (no request lines)
//   QT_LOGGING_RULES="yarrowlet.*.debug=true"      (every area's debug lines)
Q_DECLARE_LOGGING_CATEGORY(lcRoad)      // "yarrowlet.road": requests to the service, refusals
Q_DECLARE_LOGGING_CATEGORY(lcStore)     // "yarrowlet.store": documents, share records, keychain
Q_DECLARE_LOGGING_CATEGORY(lcShare)     // "yarrowlet.share": share platforms and their answers
Q_DECLARE_LOGGING_CATEGORY(lcPush)      // "yarrowlet.push": push registration, alias, messages
Q_DECLARE_LOGGING_CATEGORY(lcAnalytics) // "yarrowlet.analytics": analytics calls
Q_DECLARE_LOGGING_CATEGORY(lcDevice)    // "yarrowlet.device": device, system and text checks
Q_DECLARE_LOGGING_CATEGORY(lcPages)     // "yarrowlet.pages": the service's web pages and their commands
Q_DECLARE_LOGGING_CATEGORY(lcFeed)      // "yarrowlet.feed": the home feed and its rows
Q_DECLARE_LOGGING_CATEGORY(lcImage)     // "yarrowlet.image": the image tab, posters, album saves
Q_DECLARE_LOGGING_CATEGORY(lcUi)        // "yarrowlet.ui": the window layer, its hooks, list images
Q_DECLARE_LOGGING_CATEGORY(lcMember)    // "yarrowlet.member": the member tab, its menu, sign-in, red packets, invite poster
Q_DECLARE_LOGGING_CATEGORY(lcApp)       // "yarrowlet.app": start-up, deep links, screenshots
Q_DECLARE_LOGGING_CATEGORY(lcProfile)   // "yarrowlet.profile": the profile form, its pickers, the settings page

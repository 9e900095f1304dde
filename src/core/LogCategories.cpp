/*
 * Defines the logging categories declared in the header. Each one is named "yarrowlet.<area>" and
 * lets information and warnings through by default, while its debug lines stay off.
 */
#include "core/LogCategories.h"

// QtInfoMsg is the lowest level a category enables without rules. A matching QT_LOGGING_RULES
// entry overrides it for that category alone.
Q_LOGGING_CATEGORY(lcRoad, "yarrowlet.road", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "yarrowlet.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShare, "yarrowlet.share", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPush, "yarrowlet.push", QtInfoMsg)
Q_LOGGING_CATEGORY(lcAnalytics, "yarrowlet.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDevice, "yarrowlet.device", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPages, "yarrowlet.pages", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFeed, "yarrowlet.feed", QtInfoMsg)
Q_LOGGING_CATEGORY(lcImage, "yarrowlet.image", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "yarrowlet.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcApp, "yarrowlet.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProfile, "yarrowlet.profile", QtInfoMsg)

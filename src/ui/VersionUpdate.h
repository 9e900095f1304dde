#pragma once

#include "model/AppConfigParts.h"

// Offers the version of the record when its `versionInt` is above the app's version code: the
// alert "检查更新" with the record's `introduce`, "稍后更新" (left out for a forced update) and
// "现在更新", which opens the record's web address with the system. Returns whether the alert
// was shown.
bool offerVersionUpdate(const Version& version);

#pragma once

#include "SandboxHttp.h"

// The service's web pages ("h5/<name>.html", compiled in from pages/) and the pictures it
// serves ("img/<name>.png", drawn on request).
namespace SandboxPages {
bool isPagePath(const QString& path);
bool isImagePath(const QString& path);
// The page with "{{BASE}}" replaced by the base URL and "{{OTHER}}" by the base URL of the
// other origin (where a page's foreign frame comes from); a 404 page for an unknown name.
SandboxReply page(const QString& path, const QString& baseText, const QString& otherText = QString());
SandboxReply image(const QString& path);
} // namespace SandboxPages

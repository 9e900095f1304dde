#pragma once

#include "SandboxHttp.h"

// The service's web pages ("h5/<name>.html", compiled in from pages/) and the pictures it
// serves ("img/<name>.png", drawn on request).
namespace SandboxPages {
bool isPagePath(const QString& path);
bool isImagePath(const QString& path);
// The page with "{{BASE}}" replaced by the base URL; a 404 page for an unknown name.
SandboxReply page(const QString& path, const QString& baseText);
SandboxReply image(const QString& path);
} // namespace SandboxPages

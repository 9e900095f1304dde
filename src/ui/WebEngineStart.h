#pragma once

#include <functional>

// The web engine is not part of the start-up: its library, its default profile and the profile's
// user agent and cache rules are set up when the first web page's controller loads, before its
// view exists (a view made first would start loading while the profile changes under it). The process entry installs the starter; without one
// (tests, which set the engine up themselves) nothing happens.
namespace WebEngineStart {
void setStarter(std::function<void()> starter);
// Runs the starter once, the first time it is asked.
void ensureStarted();
bool hasStarted();
void resetForTests();
} // namespace WebEngineStart

#pragma once

#include <QObject>

#include <functional>

// Work the first frame need not wait for (requests whose answers are written to disk, plug-ins
// that are loaded for a later answer) runs once the window has swapped its first frame. Without a
// shown Qt Quick window (tests) it runs on the next turn of the event loop, and so does it once
// the window has shown a frame; a first frame that has not come after `latestMs` (a window that
// is not exposed) does not hold it back any longer.
namespace AfterFirstFrame {
constexpr int latestMs = 1000;
// Runs `work` once, on `context`'s thread, unless `context` is gone by then.
void run(QObject* context, std::function<void()> work);
} // namespace AfterFirstFrame

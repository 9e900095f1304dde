#pragma once

// A measuring aid for the start-up benchmark (bench/, scripts/bench): when the environment
// variable YARROWLET_BENCH_PROBE names a mark ("shell-frame": the tab shell's first frame;
// "feed-rows": the first frame whose home feed shows rows), the process prints the mark and the
// CLOCK_MONOTONIC time of the first frame shown once `ready()` holds and ends there at once (no
// tear-down), so that an outside runner reads the time from its own start to that frame and
// the peak memory at it. Header-only and Qt-only, so the floor programs of bench/ use the very
// same probe.

#include <QByteArray>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <unistd.h>

namespace StartupProbe {

inline const char* const shellFrame = "shell-frame";
inline const char* const feedRows = "feed-rows";

// The mark asked for, empty when none.
inline QByteArray asked()
{
    return qgetenv("YARROWLET_BENCH_PROBE");
}

// Reports the first frame swapped after a frame was synchronised with `ready()` true.
inline void reportFirstFrame(QQuickWindow* window, std::function<bool()> ready,
                             const char* mark = shellFrame)
{
    auto synced = std::make_shared<bool>(false);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, window,
                     [synced, ready] {
                         if (!*synced && ready())
                             *synced = true;
                     },
                     Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window,
                     [synced, mark] {
                         if (!*synced)
                             return;
                         timespec now{};
                         clock_gettime(CLOCK_MONOTONIC, &now);
                         std::printf("%s %lld\n", mark,
                                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                         std::fflush(stdout);
                         ::_exit(0);
                     },
                     Qt::DirectConnection);
}

} // namespace StartupProbe

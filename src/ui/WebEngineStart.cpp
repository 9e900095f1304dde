/*
 * Keeps one process-wide starter and a started flag, so the web engine's set-up runs once, on
 * first demand.
 */
#include "ui/WebEngineStart.h"

namespace {
struct State
{
    std::function<void()> starter;
    bool started = false;
};

State& state()
{
    static State s;
    return s;
}
} // namespace

namespace WebEngineStart {

void setStarter(std::function<void()> starter)
{
    state().starter = std::move(starter);
}

void ensureStarted()
{
    State& s = state();
    if (s.started || !s.starter)
        return;
    // Marked before the call, so an ensureStarted() made from inside the starter returns at once.
    s.started = true;
    s.starter();
}

bool hasStarted()
{
    return state().started;
}

void resetForTests()
{
    state() = State();
}

} // namespace WebEngineStart

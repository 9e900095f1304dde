/*
 * Supplies the shared clock, which defaults to the system time, and a per-owner delay that a later
 * start() or stop() cancels through a generation counter.
 */
#include "platform/Clock.h"

#include <QTimer>

namespace {
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

std::shared_ptr<Clock>& current()
{
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}
} // namespace

void Clock::after(int ms, QObject* context, Task task)
{
    QTimer::singleShot(ms, context, std::move(task));
}

void ClockDelay::start(int ms)
{
    const quint64 generation = ++m_generation;
    m_active = true;
    Clock::shared()->after(ms, m_owner, [this, generation] {
        // A callback from an earlier start(), or from one stopped in between, finds a newer
        // generation and does nothing, so only the latest start runs the task.
        if (generation != m_generation)
            return;
        m_active = false;
        m_task();
    });
}

Clock* Clock::shared()
{
    return current().get();
}

void Clock::setShared(std::shared_ptr<Clock> clock)
{
    current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

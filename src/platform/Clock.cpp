#include "platform/Clock.h"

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

Clock* Clock::shared()
{
    return current().get();
}

void Clock::setShared(std::shared_ptr<Clock> clock)
{
    current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

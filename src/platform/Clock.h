#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

class QObject;

// The app's source of "now" and of delays. Count-downs, rate limits and "seconds since" rules
// read it, and timed steps (a HUD held for a moment, a pop-up removed once its closing animation
// has run, a screen's first load a little after it appears) wait on it, so tests move time by hand
// instead of sleeping.
class Clock
{
public:
    using Task = std::function<void()>;

    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Runs `task` on the main loop once `ms` milliseconds have passed, unless `context` is gone
    // by then. The system clock uses a single-shot timer bound to `context`.
    virtual void after(int ms, QObject* context, Task task);

    // Seconds since 1970 with the fraction.
    double secondsSince1970() const { return now().toMSecsSinceEpoch() / 1000.0; }

    static Clock* shared();
    // Installs a clock (tests); nullptr returns to the system clock.
    static void setShared(std::shared_ptr<Clock> clock);
};

// One waiting step on the shared clock for an owner, such as a message hidden after a while:
// start() replaces whatever waits, stop() drops it. It lives inside its owner, whose lifetime
// bounds the delay.
class ClockDelay
{
public:
    ClockDelay(QObject* owner, Clock::Task task) : m_owner(owner), m_task(std::move(task)) {}
    ClockDelay(const ClockDelay&) = delete;
    ClockDelay& operator=(const ClockDelay&) = delete;

    void start(int ms);
    void stop() { ++m_generation; m_active = false; }
    bool isActive() const { return m_active; }

private:
    QObject* m_owner;
    Clock::Task m_task;
    quint64 m_generation = 0;
    bool m_active = false;
};

#pragma once

#include <QDateTime>

#include <memory>

// The app's source of "now". Count-downs, rate limits and "seconds since" rules read it,
// so tests move time by hand instead of sleeping.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // Seconds since 1970 with the fraction.
    double secondsSince1970() const { return now().toMSecsSinceEpoch() / 1000.0; }

    static Clock* shared();
    // Installs a clock (tests); nullptr returns to the system clock.
    static void setShared(std::shared_ptr<Clock> clock);
};

#include "ui/WheelPull.h"

WheelPull::WheelPull(int restMs, QObject* parent)
    : QObject(parent)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &WheelPull::rest);
}

double WheelPull::turn(bool atTop, double angleDeltaY)
{
    if (!atTop || !(angleDeltaY > 0)) {
        reset();
        return 0;
    }
    m_pulled += angleDeltaY * pointsPerEighth;
    if (m_rest.interval() > 0)
        m_rest.start();
    return m_pulled;
}

void WheelPull::reset()
{
    m_pulled = 0;
    m_rest.stop();
}

void WheelPull::rest()
{
    const double points = m_pulled;
    reset();
    if (points > 0)
        emit rested(points);
}

/*
 * Adds pulling wheel turns into one pull and releases it when the wheel rests or a drag ends. A
 * release beyond the distance runs a refresh of fixed length. The rest timer restarts with each
 * pulling turn; the other timer ends the refresh.
 */
#include "ui/WheelPull.h"

WheelPull::WheelPull(double distance, QObject* parent)
    : QObject(parent)
    , m_distance(distance)
{
    m_rest.setSingleShot(true);
    m_rest.setInterval(restMs);
    connect(&m_rest, &QTimer::timeout, this, &WheelPull::rest);
    m_refreshEnd.setSingleShot(true);
    m_refreshEnd.setInterval(refreshShownMs);
    connect(&m_refreshEnd, &QTimer::timeout, this, &WheelPull::endRefreshing);
}

double WheelPull::turn(bool atTop, double angleDeltaY)
{
    if (!atTop || !(angleDeltaY > 0)) {
        reset();
        return 0;
    }
    // One notch of 120 eighths adds 30 pt. With a distance of 60, two notches (60) do not release
    // and three (90) do.
    setPulled(m_pulled + angleDeltaY * pointsPerEighth);
    m_rest.start();
    return m_pulled;
}

void WheelPull::rest()
{
    release(m_pulled);
}

void WheelPull::release(double points)
{
    // The pull is dropped before the refresh starts, so `pulled` reads 0 while refreshing.
    reset();
    if (releases(points, m_distance))
        beginRefreshing();
}

void WheelPull::reset()
{
    m_rest.stop();
    setPulled(0);
}

void WheelPull::beginRefreshing()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_refreshEnd.start();
    emit refreshingChanged();
    emit refreshRequested();
}

void WheelPull::endRefreshing()
{
    m_refreshEnd.stop();
    if (!m_refreshing)
        return;
    m_refreshing = false;
    emit refreshingChanged();
}

void WheelPull::setPulled(double points)
{
    if (points == m_pulled)
        return;
    m_pulled = points;
    emit pulledChanged();
}

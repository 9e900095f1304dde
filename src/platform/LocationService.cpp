/*
 * Creates location services through an optional installed factory, defaulting to the desktop one,
 * which wraps the platform's default QGeoPositionInfoSource. The source is made on the first
 * startUpdating and reused after that; valid coordinates become didUpdateLocation, while errors or
 * a missing source become didFail.
 */
#include "platform/LocationService.h"

#include <QDebug>
#include <QGeoPositionInfoSource>
#include <QTimer>

namespace {
LocationService::Factory& factory()
{
    static LocationService::Factory f;
    return f;
}
} // namespace

std::unique_ptr<LocationService> LocationService::create()
{
    // With no factory, or after one is reset with an empty function, the desktop service is made.
    if (factory())
        return factory()();
    return std::make_unique<DesktopLocationService>();
}

void LocationService::setFactory(Factory f)
{
    factory() = std::move(f);
}

DesktopLocationService::DesktopLocationService(QObject* parent) : LocationService(parent) {}

DesktopLocationService::~DesktopLocationService() = default;

void DesktopLocationService::startUpdating(double distanceFilterMeters)
{
    Q_UNUSED(distanceFilterMeters); // the desktop sources report seldom enough without a filter
    if (!m_source) {
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
        if (!m_source) {
            // No positioning back-end on this machine: the app goes on without a fix.
            QTimer::singleShot(0, this, [this] { emit didFail(QStringLiteral("no position source")); });
            return;
        }
        m_source->setPreferredPositioningMethods(QGeoPositionInfoSource::AllPositioningMethods);
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo& info) {
                    // Updates without a valid coordinate are dropped.
                    if (info.coordinate().isValid())
                        emit didUpdateLocation(info.coordinate());
                });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) {
                    emit didFail(QStringLiteral("position error %1").arg(int(error)));
                });
    }
    m_source->startUpdates();
}

void DesktopLocationService::stopUpdating()
{
    // Before any source has been made, stopping does nothing.
    if (m_source)
        m_source->stopUpdates();
}

#pragma once

#include <QGeoCoordinate>
#include <QObject>

#include <functional>
#include <memory>

// One location manager: asked to start updating with an accuracy and a distance filter, it reports
// fixes or a failure until stopped. The desktop one runs on QtPositioning (no source or no fix is
// fine: it reports a failure); tests install a FakeLocationService and deliver a fix by hand.
class LocationService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void startUpdating(double distanceFilterMeters) = 0;
    virtual void stopUpdating() = 0;

    // A new manager from the installed factory (the desktop one when none is installed).
    static std::unique_ptr<LocationService> create();
    using Factory = std::function<std::unique_ptr<LocationService>()>;
    static void setFactory(Factory factory); // empty returns to the desktop manager

signals:
    void didUpdateLocation(const QGeoCoordinate& coordinate);
    void didFail(const QString& reason);
};

// The desktop manager on QGeoPositionInfoSource.
class DesktopLocationService : public LocationService
{
    Q_OBJECT
public:
    explicit DesktopLocationService(QObject* parent = nullptr);
    ~DesktopLocationService() override;
    void startUpdating(double distanceFilterMeters) override;
    void stopUpdating() override;

private:
    class QGeoPositionInfoSource* m_source = nullptr;
};

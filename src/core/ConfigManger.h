#pragma once

#include "model/AppConfig.h"

#include <QGeoCoordinate>
#include <QObject>

#include <optional>

// The process-wide holder of the configuration, channel, versions, device identifier,
// location fix and channel lists.
class ConfigManger : public QObject
{
    Q_OBJECT
public:
    static ConfigManger* manger();
    static void resetForTests();

    const AppConfig& config();
    void setConfig(const AppConfig& config);

    QString channel() const;
    QString shortVersion() const;
    QString AKU() const;

    // The device identifier; null when the keychain gives none.
    QString UUID();
    void setUUID(const QString& uuid);

    std::optional<QGeoCoordinate> location() const;
    void setLocation(const std::optional<QGeoCoordinate>& location);
};

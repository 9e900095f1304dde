#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// The user defaults: a small key-value store kept in an owner-only (0600) settings file.
// Keys: "access_token", "token", "phone_number", "is_login", "isFirst", "start_time",
// "UserAgent", the version code of the welcome guide, ...
class UserDefaults
{
public:
    static UserDefaults& standard();
    // Drops the open store so the next standard() opens AppPaths::settingsFile() again (tests).
    static void reset();

    QVariant objectForKey(const QString& key) const;
    QString stringForKey(const QString& key) const; // absent → null QString
    bool boolForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    bool contains(const QString& key) const;

    void setObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    // Values returned for keys that hold nothing.
    void registerDefaults(const QVariantMap& defaults);
    // Writes to disk now.
    void synchronize();

private:
    explicit UserDefaults(const QString& file);
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_defaults;
};

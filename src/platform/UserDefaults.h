#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// The user defaults: a small key-value store kept in an owner-only (0600) settings file.
// Keys: "access_token", "token", "phone_number", "is_login", "isFirst", "start_time",
// "UserAgent", the version code of the welcome guide, ...
//
// The file is read once when the store opens. Changes are kept in memory and written on the next
// turn of the event loop, by synchronize() and when the store closes. A write lays the whole file
// aside, reads it back and only then moves it over the older one, so a full disk keeps the older
// settings (Qt's own sync can move an empty file into place there) and the changes wait for the
// next write. The running app owns the file (a second launch hands its link over and ends before
// it reads any setting): a write replaces it whole.
class UserDefaults
{
public:
    static UserDefaults& standard();
    // Drops the open store (writing what it holds) so the next standard() opens
    // AppPaths::settingsFile() again (tests).
    static void reset();
    ~UserDefaults();

    QVariant objectForKey(const QString& key) const;
    QString stringForKey(const QString& key) const; // absent → null QString
    bool boolForKey(const QString& key) const;
    double doubleForKey(const QString& key) const;
    bool contains(const QString& key) const;

    // An invalid value removes the key.
    void setObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    // Values returned for keys that hold nothing.
    void registerDefaults(const QVariantMap& defaults);
    // Writes the changes to disk now; false (the older file kept) when they could not be written.
    bool synchronize();

private:
    explicit UserDefaults(const QString& file);
    void changed();
    bool writeChanges();

    QString m_file;
    QVariantMap m_values;
    QVariantMap m_defaults;
    bool m_dirty = false; // changed since the last write
    bool m_writeQueued = false;
};

#include "platform/UserDefaults.h"

#include "core/AppPaths.h"

#include <QFile>

namespace {
std::unique_ptr<UserDefaults>& instance()
{
    static std::unique_ptr<UserDefaults> defaults;
    return defaults;
}
} // namespace

UserDefaults::UserDefaults(const QString& file)
    : m_settings(std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

UserDefaults& UserDefaults::standard()
{
    auto& defaults = instance();
    if (!defaults)
        defaults.reset(new UserDefaults(AppPaths::settingsFile()));
    return *defaults;
}

void UserDefaults::reset()
{
    instance().reset();
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    const QVariant value = m_settings->value(key);
    return value.isValid() ? value : m_defaults.value(key);
}

QString UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = objectForKey(key);
    return value.isValid() ? value.toString() : QString();
}

bool UserDefaults::boolForKey(const QString& key) const
{
    return objectForKey(key).toBool();
}

double UserDefaults::doubleForKey(const QString& key) const
{
    return objectForKey(key).toDouble();
}

bool UserDefaults::contains(const QString& key) const
{
    return m_settings->contains(key);
}

namespace {
// Whether writing `value` would leave the store as it is. A value read back from the file is a
// text: a flag, number or text is the same when its text is (the file holds that text).
bool sameAsStored(const QVariant& stored, const QVariant& value)
{
    if (!stored.isValid())
        return false;
    if (stored.metaType() == value.metaType())
        return stored == value;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::QString:
        return stored.metaType().id() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}
} // namespace

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    // The same value again changes nothing: the next synchronize() then has nothing to write
    // (the start-up stores the unchanged token and flags on every launch).
    if (sameAsStored(m_settings->value(key), value))
        return;
    m_settings->setValue(key, value);
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    if (!m_settings->contains(key))
        return;
    m_settings->remove(key);
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_defaults.insert(it.key(), it.value());
}

void UserDefaults::synchronize()
{
    m_settings->sync();
    QFile::setPermissions(m_settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

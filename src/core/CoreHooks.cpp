/*
 * Hands the record layer its two core services: the configuration in force, read through
 * ConfigManger, and a settings store backed by the standard user defaults.
 */
#include "core/CoreHooks.h"

#include "core/ConfigManger.h"
#include "model/RecordHooks.h"
#include "platform/UserDefaults.h"

void installCoreHooks()
{
    RecordHooks::installConfigSource([]() -> const AppConfig& {
        return ConfigManger::manger()->config();
    });
    RecordHooks::installSettingsStore({
        [](const QString& key) { return UserDefaults::standard().stringForKey(key); },
        [](const QString& key, const QString& value) {
            // A null value removes the key; an empty but non-null text is still stored.
            if (value.isNull())
                UserDefaults::standard().removeObjectForKey(key);
            else
                UserDefaults::standard().setObject(value, key);
        },
        [] { UserDefaults::standard().synchronize(); },
    });
}

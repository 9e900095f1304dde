/*
 * Keeps the installed configuration source and settings store in function-local statics and
 * forwards each call to them. A missing hook gives an empty configuration or a null text, or does
 * nothing.
 */
#include "model/RecordHooks.h"

namespace RecordHooks {
namespace {
ConfigSource& configSource()
{
    static ConfigSource source;
    return source;
}

SettingsStore& settingsStore()
{
    static SettingsStore store;
    return store;
}
} // namespace

void installConfigSource(ConfigSource source)
{
    configSource() = std::move(source);
}

void installSettingsStore(SettingsStore store)
{
    settingsStore() = std::move(store);
}

const AppConfig& currentConfig()
{
    static const AppConfig none;
    return configSource() ? configSource()() : none;
}

QString storedText(const QString& key)
{
    return settingsStore().text ? settingsStore().text(key) : QString();
}

void storeText(const QString& key, const QString& value)
{
    // Each settings function is checked on its own, so a store with only some of them filled still
    // works.
    if (settingsStore().setText)
        settingsStore().setText(key, value);
}

void synchronizeSettings()
{
    if (settingsStore().synchronize)
        settingsStore().synchronize();
}

} // namespace RecordHooks

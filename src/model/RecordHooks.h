#pragma once

#include "model/AppConfig.h"

#include <QString>

#include <functional>

// What some records need from outside while they are read or asked: the configuration in force
// (a feed article's QQ and Weibo addresses) and the settings that keep the login token (reading
// a member or a configuration). The record layer reaches no singleton and touches no file
// itself: core installs both at start-up (installCoreHooks). Without them a record sees an
// empty configuration, finds no stored text and keeps nothing.
namespace RecordHooks {

using ConfigSource = std::function<const AppConfig&()>;

struct SettingsStore
{
    std::function<QString(const QString& key)> text; // null when absent
    std::function<void(const QString& key, const QString& value)> setText; // null value: removes
    std::function<void()> synchronize;
};

void installConfigSource(ConfigSource source);
void installSettingsStore(SettingsStore store);

// The configuration in force, read anew on each call.
const AppConfig& currentConfig();
QString storedText(const QString& key);
// Keeps the text under the key; a null text removes the key.
void storeText(const QString& key, const QString& value);
void synchronizeSettings();

} // namespace RecordHooks

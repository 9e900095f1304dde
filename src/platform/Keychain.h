#pragma once

#include <QString>

// The keychain: generic-password items through the system's secret service (qtkeychain).
// When no secret service answers (headless machines, CI) an item lives instead in an
// owner-only (0600) file under AppPaths::root().
//
// The blocking calls spin a local event loop while the secret service works; they are meant for
// start-up only (see Utilities::preloadDeviceId), never inside request building.
class Keychain
{
public:
    // Reads the item: the secret service's value, or the fallback file's when the service is
    // unavailable or holds nothing. Null when there is none.
    static QString readBlocking(const QString& service, const QString& key);
    // Writes the item to the secret service; the fallback file takes it when that fails.
    static bool writeBlocking(const QString& service, const QString& key, const QString& value);

    // The fallback file alone; never blocks.
    static QString readFallback(const QString& service, const QString& key);
    static bool writeFallback(const QString& service, const QString& key, const QString& value);
    static QString fallbackPath(const QString& service, const QString& key);

    // Tests (and machines without a secret service): false uses the fallback file only.
    static void setSecretServiceEnabled(bool enabled);
    static bool secretServiceEnabled();
};

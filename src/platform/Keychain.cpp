/*
 * Stores keychain items through qtkeychain, running each job synchronously in a local event loop,
 * and falls back to a per-item private file under AppPaths::root() when the secret service is
 * switched off or fails. Reads prefer a non-empty service value and otherwise read the file;
 * writes go to the file only when the service write fails. A file is named by the first 32 hex
 * digits of the SHA-256 of service, a newline and key.
 */
#include "platform/Keychain.h"

#include "core/AppPaths.h"
#include "core/LogCategories.h"

#include <QDebug>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>

#include <qt6keychain/keychain.h>

namespace {
bool& serviceEnabled()
{
    static bool enabled = true;
    return enabled;
}

// Runs one qtkeychain job to its end; gives the job's error.
QKeychain::Error runJob(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // Auto-deletion is off because the job lives on the caller's stack; the loop excludes user
    // input, so no clicks are handled while it waits.
    job.setAutoDelete(false);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}
} // namespace

QString Keychain::fallbackPath(const QString& service, const QString& key)
{
    // Service and key may hold any character: the file is named by their digest.
    const QByteArray digest = QCryptographicHash::hash((service + QLatin1Char('\n') + key).toUtf8(),
                                                       QCryptographicHash::Sha256)
                                  .toHex()
                                  .left(32);
    const QString folder = AppPaths::root() + QStringLiteral("/keychain");
    AppPaths::makePrivateDir(folder);
    return folder + QLatin1Char('/') + QString::fromLatin1(digest);
}

QString Keychain::readFallback(const QString& service, const QString& key)
{
    QFile file(fallbackPath(service, key));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString value = QString::fromUtf8(file.readAll());
    // An empty file reads as a null string, the same as a missing one.
    return value.isEmpty() ? QString() : value;
}

bool Keychain::writeFallback(const QString& service, const QString& key, const QString& value)
{
    // Written whole and checked before it replaces the older file: a full disk keeps the older
    // identifier instead of leaving an empty one.
    return AppPaths::writePrivateFile(fallbackPath(service, key), value.toUtf8());
}

QString Keychain::readBlocking(const QString& service, const QString& key)
{
    if (serviceEnabled()) {
        QKeychain::ReadPasswordJob job(service);
        job.setKey(key);
        const QKeychain::Error error = runJob(job);
        // An empty service value also falls through to the file, so a value written there earlier
        // stays readable.
        if (error == QKeychain::NoError && !job.textData().isEmpty())
            return job.textData();
        // EntryNotFound is the ordinary case of no item, so it is not logged.
        if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
            qCInfo(lcStore).noquote() << "keychain unavailable, using the private file:" << job.errorString();
    }
    return readFallback(service, key);
}

bool Keychain::writeBlocking(const QString& service, const QString& key, const QString& value)
{
    if (serviceEnabled()) {
        QKeychain::WritePasswordJob job(service);
        job.setKey(key);
        job.setTextData(value);
        if (runJob(job) == QKeychain::NoError)
            return true;
        qCInfo(lcStore).noquote() << "keychain unavailable, using the private file:" << job.errorString();
    }
    return writeFallback(service, key, value);
}

void Keychain::setSecretServiceEnabled(bool enabled)
{
    serviceEnabled() = enabled;
}

bool Keychain::secretServiceEnabled()
{
    return serviceEnabled();
}

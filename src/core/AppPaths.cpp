#include "core/AppPaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
QString& overrideRoot()
{
    static QString root;
    return root;
}
} // namespace

namespace AppPaths {

QString root()
{
    QString path = overrideRoot();
    if (path.isEmpty())
        path = qEnvironmentVariable("YARROWLET_HOME");
    if (path.isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
               + QStringLiteral("/yarrowlet");
    makePrivateDir(path);
    return path;
}

void setRoot(const QString& path)
{
    overrideRoot() = path;
}

QString documents()
{
    const QString path = root() + QStringLiteral("/Documents");
    makePrivateDir(path);
    return path;
}

QString caches()
{
    QString path;
    if (overrideRoot().isEmpty() && qEnvironmentVariable("YARROWLET_HOME").isEmpty())
        path = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
               + QStringLiteral("/yarrowlet");
    else
        path = root() + QStringLiteral("/Caches");
    makePrivateDir(path);
    return path;
}

QString settingsFile()
{
    return root() + QStringLiteral("/settings.ini");
}

bool makePrivateDir(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner);
}

bool writePrivateFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The bytes are flushed here, where a failure is seen: QSaveFile::commit() flushes its
    // buffer while closing and does not count a failure there, so a full disk would otherwise
    // move an empty or cut file over the older one and report success.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void removeAsideCopies(const QString& folder)
{
    // QSaveFile writes "<name>.XXXXXX" beside the file; the settings write "<name>.new".
    static const QRegularExpression aside(QStringLiteral("^.+\\.([A-Za-z0-9]{6}|new)$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (aside.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}

} // namespace AppPaths

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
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

} // namespace AppPaths

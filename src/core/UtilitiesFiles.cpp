// Utilities: file operations. Failures show only in the results.
#include "core/Utilities.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// Copies a file, a link or a whole directory tree to a destination that must not exist yet. A
// directory is recreated and filled entry by entry. The first failure returns false and leaves
// what was already copied in place. A symbolic link is handed to QFile::copy like a file, even
// when its target is missing.
bool copyItem(const QString& source, const QString& destination)
{
    const QFileInfo info(source);
    if (!info.exists() && !info.isSymLink())
        return false;
    if (!info.isDir() || info.isSymLink())
        return QFile::copy(source, destination);
    // mkdir, not mkpath: the parent must already exist, and an existing destination fails.
    if (!QDir().mkdir(destination))
        return false;
    const QDir dir(source);
    const auto entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!copyItem(dir.filePath(entry), destination + QLatin1Char('/') + entry))
            return false;
    }
    return true;
}

// The file-system flags of an item (immutable and the like); -1 when they cannot be read.
long readFlags(const QString& path, int* fd)
{
    *fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (*fd < 0)
        return -1;
    long flags = 0;
    // The descriptor stays open on failure too; the caller closes it whenever it is non-negative.
    if (::ioctl(*fd, FS_IOC_GETFLAGS, &flags) != 0)
        return -1;
    return flags;
}
} // namespace

QString Utilities::docmentDir()
{
    return AppPaths::documents();
}

bool Utilities::createfolder(const QString& path)
{
    const QFileInfo info(path);
    // An existing non-directory at path gives false and is not replaced.
    if (info.exists())
        return info.isDir();
    return QDir().mkpath(path);
}

bool Utilities::createfile(const QString& path)
{
    // An existing file is left as it is; opening it WriteOnly below would empty it.
    if (existfile(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

bool Utilities::isdir(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool Utilities::isfile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool Utilities::existfile(const QString& path)
{
    // An empty path is refused before QFileInfo, so "" never counts as existing.
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool Utilities::isemptydir(const QString& path)
{
    const QFileInfo info(path);
    // A missing or unreadable path counts as empty.
    if (!info.isDir() || !info.isReadable())
        return true;
    const auto entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // Dot-entries and the "Icon\r" file are ignored, so a directory holding only ".hidden"
        // still counts as empty.
        if (!entry.startsWith(QLatin1Char('.')) && entry != QLatin1String("Icon\r"))
            return false;
    }
    return true;
}

QStringList Utilities::subpathsAtPath(const QString& path)
{
    QStringList paths;
    if (!QFileInfo(path).isDir())
        return paths;
    const QDir base(path);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(base.relativeFilePath(it.next()));
    // Entries come back relative to path and sorted, for example "a", "a/b.txt", "c".
    paths.sort();
    return paths;
}

bool Utilities::movefile(const QString& path, const QString& newPath)
{
    // Never overwrites: an existing newPath gives false.
    if (!existfile(path) || existfile(newPath))
        return false;
    return QDir().rename(path, newPath);
}

bool Utilities::copyfile(const QString& source, const QString& destination)
{
    // The two-argument form always replaces. A destination that cannot be deleted stops the copy.
    if (existfile(destination) && !deletefile(destination))
        return false;
    return copyItem(source, destination);
}

bool Utilities::copyfile(const QString& source, const QString& destination, bool replace)
{
    // Copying onto itself succeeds without touching the file. With replace false, an existing
    // destination also counts as success and is kept.
    if (source == destination)
        return true;
    if (!existfile(destination))
        return copyItem(source, destination);
    if (!replace)
        return true;
    if (!deletefile(destination))
        return false;
    return copyItem(source, destination);
}

bool Utilities::deletefile(const QString& path)
{
    const QFileInfo info(path);
    // A link to a directory is removed as a link, not followed, so the target tree stays.
    if (info.isDir() && !info.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path);
}

quint64 Utilities::filesize(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? quint64(info.size()) : 0;
}

quint64 Utilities::folderSize(const QString& path)
{
    quint64 total = 0;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Adds the size QFileInfo reports for every entry, directories included.
        total += quint64(it.fileInfo().size());
    }
    return total;
}

QString Utilities::filetype(const QString& path)
{
    const QFileInfo info(path);
    // Checked before exists(), so a dangling link, which QFileInfo reports as not existing, is
    // still named.
    if (info.isSymLink())
        return QStringLiteral("symbolicLink");
    if (!info.exists())
        return QString();
    if (info.isDir())
        return QStringLiteral("directory");
    if (info.isFile())
        return QStringLiteral("regular");
    return QStringLiteral("other");
}

quint64 Utilities::filemodifytime(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? quint64(std::max<qint64>(0, info.lastModified().toSecsSinceEpoch())) : 0;
}

quint64 Utilities::filecreatetime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return 0;
    QDateTime born = info.birthTime();
    // When the file system keeps no birth time, the metadata-change time is used. Times before
    // 1970 are clamped to 0.
    if (!born.isValid())
        born = info.metadataChangeTime();
    return born.isValid() ? quint64(std::max<qint64>(0, born.toSecsSinceEpoch())) : 0;
}

bool Utilities::isfilelock(const QString& path)
{
    int fd = -1;
    const long flags = readFlags(path, &fd);
    if (fd >= 0)
        ::close(fd);
    // Any failure to open the item or read its flags reads as unlocked.
    return flags >= 0 && (flags & FS_IMMUTABLE_FL);
}

void Utilities::setfilelock(const QString& path, bool lock)
{
    // Only the file system can keep an immutable flag; where it cannot, nothing changes.
    int fd = -1;
    long flags = readFlags(path, &fd);
    if (flags >= 0) {
        // Only the immutable bit changes; the other flags are written back as they were read. A
        // refused ioctl leaves the item unchanged and shows nowhere.
        flags = lock ? (flags | FS_IMMUTABLE_FL) : (flags & ~long(FS_IMMUTABLE_FL));
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        ::close(fd);
}

void Utilities::setfileexthide(const QString&)
{
    // The desktop's file systems have no hidden-extension attribute.
}

void Utilities::setfilereadonly(const QString& path)
{
    // Replaces every permission bit, so all write and execute bits are removed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser
                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void Utilities::setfilereadwirte(const QString& path)
{
    // Owner read-write, group and others read-only; execute bits are cleared.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ReadUser | QFileDevice::WriteUser
                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

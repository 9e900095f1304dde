/*
 * Drives the desktop picture chooser pop-up: show() creates it and adds it to the pop-up layer,
 * setFolder lists subfolders followed by picture files, and open or openPath either enter a folder
 * or read and decode a file within size limits. The first finish(), from a readable pick or from
 * cancel, removes it from the layer, schedules its deletion and calls the completion; m_done makes
 * every later call do nothing.
 */
#include "platform/DesktopImageChooser.h"

#include "platform/ImageDecode.h"
#include "platform/PopupLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr qint64 kMaxFileBytes = 20 * 1024 * 1024;
constexpr int kMaxDecodedMegabytes = 64;

const QStringList& pictureFilters()
{
    static const QStringList filters{"*.png", "*.jpg", "*.jpeg", "*.bmp", "*.gif", "*.webp",
                                     "*.PNG", "*.JPG", "*.JPEG"};
    return filters;
}
} // namespace

DesktopImageChooser* DesktopImageChooser::show(Completion completion)
{
    auto* chooser = new DesktopImageChooser(std::move(completion));
    PopupLayer::add(chooser);
    return chooser;
}

QString DesktopImageChooser::startFolder()
{
    const QString configured = qEnvironmentVariable("YARROWLET_PICTURES");
    if (!configured.isEmpty() && QFileInfo(configured).isDir())
        return QDir(configured).absolutePath();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

QImage DesktopImageChooser::readImage(const QString& path)
{
    const QFileInfo info(path);
    // A missing path, a folder or a file over 20 MB gives a null image before anything is read.
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return decodeImage(&file, kMaxDecodedMegabytes);
}

DesktopImageChooser::DesktopImageChooser(Completion completion, QObject* parent)
    : QObject(parent), m_completion(std::move(completion))
{
    setFolder(startFolder());
}

QString DesktopImageChooser::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/profile/DesktopImageChooserView.qml");
}

void DesktopImageChooser::setFolder(const QString& folder)
{
    const QDir dir(folder);
    m_folder = dir.absolutePath();
    m_entries.clear();
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders)
        m_entries.append(name + QLatin1Char('/'));
    m_entries.append(dir.entryList(pictureFilters(), QDir::Files | QDir::Readable, QDir::Name));
    // Entering a folder clears any earlier read error.
    setError(QString());
    emit folderChanged();
}

void DesktopImageChooser::setError(const QString& error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void DesktopImageChooser::open(int index)
{
    if (m_done || index < 0 || index >= m_entries.size())
        return;
    openPath(QDir(m_folder).filePath(m_entries.at(index)));
}

void DesktopImageChooser::up()
{
    QDir dir(m_folder);
    // cdUp fails at the file system root, which leaves the folder unchanged.
    if (dir.cdUp())
        setFolder(dir.absolutePath());
}

void DesktopImageChooser::openPath(const QString& path)
{
    if (m_done)
        return;
    // A relative typed path is resolved against the current folder; QDir::filePath keeps an
    // absolute one as it is.
    const QFileInfo info(QDir(m_folder).filePath(path.trimmed()));
    if (info.isDir()) {
        setFolder(info.absoluteFilePath());
        return;
    }
    const QImage image = readImage(info.absoluteFilePath());
    if (image.isNull()) {
        // An unreadable or oversized file keeps the chooser open with an error instead of
        // answering.
        setError(QStringLiteral("无法读取这张图片"));
        return;
    }
    finish(image);
}

void DesktopImageChooser::cancel()
{
    finish(QImage());
}

void DesktopImageChooser::finish(const QImage& image)
{
    if (m_done)
        return;
    m_done = true;
    PopupLayer::remove(this);
    // The completion is moved out before it runs, so it runs at most once, and the object, deleted
    // only later by deleteLater, is still valid while it runs.
    Completion completion = std::move(m_completion);
    deleteLater();
    if (completion)
        completion(image);
}

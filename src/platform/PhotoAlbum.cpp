/*
 * Saves a PNG into a folder taken from YARROWLET_HOME or the standard Pictures location, and
 * reports the outcome through a completion queued on the event loop; the app goes through one
 * shared album that tests may replace.
 */
#include "platform/PhotoAlbum.h"


#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace {
std::shared_ptr<PhotoAlbum>& current()
{
    static std::shared_ptr<PhotoAlbum> album = std::make_shared<PhotoAlbum>();
    return album;
}

void answerLater(PhotoAlbum::Completion completion, const QString& error)
{
    if (!completion)
        return;
    // A null completion is skipped; otherwise it is queued with a zero-delay timer, so the caller
    // hears back on a later turn even for failures found at once.
    QTimer::singleShot(0, [completion = std::move(completion), error] { completion(error); });
}
} // namespace

QString PhotoAlbum::folder()
{
    const QString home = qEnvironmentVariable("YARROWLET_HOME");
    if (!home.isEmpty())
        return QDir(home).filePath(QStringLiteral("Pictures"));
    // An unset or empty YARROWLET_HOME falls to the Pictures location, and to the home folder when
    // the system names none.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures.isEmpty() ? QDir::homePath() : pictures).filePath(QStringLiteral("Yarrowlet"));
}

void PhotoAlbum::save(const QImage& image, Completion completion)
{
    if (image.isNull()) {
        answerLater(std::move(completion), QStringLiteral("no image"));
        return;
    }
    const QString dir = folder();
    if (!QDir().mkpath(dir)) {
        answerLater(std::move(completion), QStringLiteral("cannot create %1").arg(dir));
        return;
    }
    // The album's own name: the time of the save, with a counter when that name is taken.
    const QString stem = QStringLiteral("yarrowlet-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    QString path = QDir(dir).filePath(stem + QStringLiteral(".png"));
    // A name already on disk gets a counter starting at 2: if stem.png exists the next try is
    // stem-2.png, then stem-3.png.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(stem).arg(n));
    const bool saved = image.save(path, "PNG");
    answerLater(std::move(completion), saved ? QString() : QStringLiteral("cannot write %1").arg(path));
}

PhotoAlbum* PhotoAlbum::shared()
{
    return current().get();
}

void PhotoAlbum::setShared(std::shared_ptr<PhotoAlbum> album)
{
    // nullptr installs a fresh desktop album, so shared() never returns null.
    current() = album ? std::move(album) : std::make_shared<PhotoAlbum>();
}

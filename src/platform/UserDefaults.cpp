#include "platform/UserDefaults.h"

#include "core/AppPaths.h"
#include "core/LogCategories.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {
std::unique_ptr<UserDefaults>& instance()
{
    static std::unique_ptr<UserDefaults> defaults;
    return defaults;
}

// The values of a settings file; `damaged` tells that some line could not be read (the others
// are read all the same).
QVariantMap readSettings(const QString& file, bool* damaged = nullptr)
{
    QVariantMap values;
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    if (damaged)
        *damaged = settings.status() != QSettings::NoError;
    return values;
}

// Whether a key is plainly one that a settings file holds as it is: printable ASCII. Qt's reader
// makes other keys out of a damaged line (an empty one, one of odd bytes) that it may not write
// back as they were; such keys are tried before they are kept.
bool isPlainKey(const QString& key)
{
    return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'%' && c != u'\\';
    });
}

// Whether the file holding `stored` holds `value`. A value read back from the file is a text: a
// flag, number or text is the same when its text is (the file holds that text).
bool sameAsStored(const QVariant& stored, const QVariant& value)
{
    if (!stored.isValid())
        return false;
    if (stored.metaType() == value.metaType())
        return stored == value;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return stored.metaType().id() == QMetaType::QString && stored.toString() == value.toString();
    default:
        return false;
    }
}

// Whether a value read back from a file just written is `value`: the same, or one of the same
// text (a file gives back texts, and a one-item list as its item).
bool readBackAs(const QVariant& stored, const QVariant& value)
{
    return sameAsStored(stored, value) || (stored.isValid() && stored.toString() == value.toString());
}

// Writes `values` to the file `aside` and reads them back: what a settings file of these values
// gives. Qt writes them to a file beside it, which is read back (a write that failed part-way can
// leave it short without Qt noticing). Empty, with the file removed, when Qt reported a failure.
QVariantMap writtenAndReadBack(const QString& aside, const QVariantMap& values)
{
    QFile::remove(aside);
    {
        QSettings settings(aside, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            QFile::remove(aside);
            return {};
        }
    }
    // Qt keeps what it meant to write, and serves a file of the same size and time from that
    // copy: the file gets a time of its own, so that the reading below sees the disk. The times
    // of the settings file only grow, so no reader in this process takes a newer file for an
    // older one it has read.
    static qint64 lastTime = 0;
    const qint64 qtTime = QFileInfo(aside).lastModified().toMSecsSinceEpoch();
    qint64 time = std::max(qtTime - 1, lastTime + 1);
    if (time == qtTime)
        ++time;
    lastTime = time;
    QFile written(aside);
    const bool timed = written.open(QIODevice::ReadOnly)
                       && written.setFileTime(QDateTime::fromMSecsSinceEpoch(time), QFileDevice::FileModificationTime);
    written.close();
    return timed ? readSettings(aside) : QVariantMap();
}

// Writes `values` as the whole settings file: written aside, read back and compared, made
// owner-only and then renamed over the older file.
bool writeSettings(const QString& file, const QVariantMap& values)
{
    // Qt writes no file for no values.
    if (values.isEmpty())
        return AppPaths::writePrivateFile(file, QByteArray());
    const QString aside = file + QStringLiteral(".new");
    const QVariantMap read = writtenAndReadBack(aside, values);
    bool whole = read.size() == values.size();
    for (auto it = values.cbegin(); whole && it != values.cend(); ++it)
        whole = readBackAs(read.value(it.key()), it.value());
    if (!whole || !QFile::setPermissions(aside, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(aside);
        return false;
    }
    return true;
}

// The values of a damaged file that a settings file can hold as they are: those that come back
// from a trial write beside it. The lines Qt could not read are gone already.
QVariantMap writableValues(const QString& file, const QVariantMap& values)
{
    const QString trial = file + QStringLiteral(".new");
    const QVariantMap read = writtenAndReadBack(trial, values);
    QFile::remove(trial);
    QVariantMap kept;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (readBackAs(read.value(it.key()), it.value()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}
} // namespace

UserDefaults::UserDefaults(const QString& file)
    : m_file(file)
{
    // The running app owns its files from here: copies that writes left aside when a kill cut
    // them off (one may hold the member's token) are removed before anything is read.
    AppPaths::removeAsideCopies(QFileInfo(file).path());
    AppPaths::removeAsideCopies(AppPaths::documents());
    bool damaged = false;
    m_values = readSettings(file, &damaged);
    // A damaged file (a line Qt cannot read, or a key of odd bytes it made out of one) gives
    // what can be read; the next write replaces it whole, without the lines that were lost.
    const bool odd = std::any_of(m_values.keyBegin(), m_values.keyEnd(), [](const QString& key) { return !isPlainKey(key); });
    if (damaged || odd) {
        qCWarning(lcStore).noquote() << "settings file damaged: what could be read is kept and written anew";
        m_values = writableValues(file, m_values);
        changed();
    }
    // A file left readable to others by an older build is made owner-only at once.
    if (QFile::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

UserDefaults::~UserDefaults()
{
    // Also at the process's end, when the log may already be gone: nothing is logged here.
    writeChanges();
}

UserDefaults& UserDefaults::standard()
{
    auto& defaults = instance();
    if (!defaults)
        defaults.reset(new UserDefaults(AppPaths::settingsFile()));
    return *defaults;
}

void UserDefaults::reset()
{
    instance().reset();
}

QVariant UserDefaults::objectForKey(const QString& key) const
{
    const QVariant value = m_values.value(key);
    return value.isValid() ? value : m_defaults.value(key);
}

QString UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = objectForKey(key);
    return value.isValid() ? value.toString() : QString();
}

bool UserDefaults::boolForKey(const QString& key) const
{
    return objectForKey(key).toBool();
}

double UserDefaults::doubleForKey(const QString& key) const
{
    return objectForKey(key).toDouble();
}

bool UserDefaults::contains(const QString& key) const
{
    return m_values.contains(key);
}

void UserDefaults::setObject(const QVariant& value, const QString& key)
{
    if (!value.isValid()) {
        removeObjectForKey(key);
        return;
    }
    // The same value again changes nothing: the next synchronize() then has nothing to write
    // (the start-up stores the unchanged token and flags on every launch).
    if (sameAsStored(m_values.value(key), value))
        return;
    m_values.insert(key, value);
    changed();
}

void UserDefaults::removeObjectForKey(const QString& key)
{
    if (!m_values.remove(key))
        return;
    changed();
}

void UserDefaults::changed()
{
    m_dirty = true;
    if (m_writeQueued || !QCoreApplication::instance())
        return;
    m_writeQueued = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (UserDefaults* defaults = instance().get()) {
            defaults->m_writeQueued = false;
            defaults->synchronize();
        }
    });
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
        m_defaults.insert(it.key(), it.value());
}

bool UserDefaults::synchronize()
{
    if (writeChanges())
        return true;
    qCWarning(lcStore).noquote() << "settings not written (disk full?); the older file is kept"
                                    " and the changes wait for the next write";
    return false;
}

bool UserDefaults::writeChanges()
{
    if (!m_dirty)
        return true;
    if (!writeSettings(m_file, m_values))
        return false;
    m_dirty = false;
    return true;
}

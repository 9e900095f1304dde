// Utilities: sizes, speeds, durations and the "how long ago / how soon" texts.
#include "core/Utilities.h"

#include "platform/Clock.h"

#include <QDebug>
#include <QDataStream>
#include <QDateTime>
#include <QFile>

namespace {
// Binary multiples: the size and speed strings divide by these, so "K" stands for 1,024 bytes and
// "M" for 1,048,576.
constexpr double kKilo = 1024.0;
constexpr double kMega = 1024.0 * 1024.0;
constexpr double kGiga = 1024.0 * 1024.0 * 1024.0;

// Both numbers are zero-padded to at least two digits: (3, 7, ":") gives "03:07", while 100 stays
// "100".
QString twoDigits(int a, int b, const char* separator)
{
    return QString::asprintf("%02d%s%02d", a, separator, b);
}

// Now and the given time, both in the local calendar.
std::pair<QDateTime, QDateTime> nowAndThen(qint64 secondsSince1970)
{
    // Both instants are turned into local time, so the year, month, day and hour comparisons in
    // customtime and customtimeii follow the member's local calendar.
    return {Clock::shared()->now().toLocalTime(),
            QDateTime::fromSecsSinceEpoch(secondsSince1970).toLocalTime()};
}

// The play time of a RIFF/WAVE file: data length / byte rate; 0 for anything else.
double waveSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QDataStream in(&file);
    // RIFF lengths and fmt fields are little-endian; without this every 32-bit length would be
    // read byte-swapped.
    in.setByteOrder(QDataStream::LittleEndian);
    char riff[4];
    quint32 size = 0;
    char wave[4];
    if (in.readRawData(riff, 4) != 4 || qstrncmp(riff, "RIFF", 4) != 0)
        return 0;
    in >> size;
    if (in.readRawData(wave, 4) != 4 || qstrncmp(wave, "WAVE", 4) != 0)
        return 0;
    // Stays 0 until a "fmt " chunk is read, so a "data" chunk that comes first gives 0 seconds.
    quint32 byteRate = 0;
    while (!in.atEnd()) {
        char id[4];
        quint32 length = 0;
        if (in.readRawData(id, 4) != 4)
            return 0;
        in >> length;
        // The first 16 bytes of fmt hold format, channels, sample rate, byte rate, block align and
        // bits; any extra bytes are skipped so the next chunk header lines up.
        if (qstrncmp(id, "fmt ", 4) == 0 && length >= 16) {
            quint16 format, channels, align, bits;
            quint32 rate;
            in >> format >> channels >> rate >> byteRate >> align >> bits;
            in.skipRawData(int(length) - 16);
        } else if (qstrncmp(id, "data", 4) == 0) {
            // The length is the data chunk's size: 1,764,000 bytes at a byte rate of 176,400 gives
            // 10.0 seconds.
            return byteRate ? double(length) / byteRate : 0;
        } else if (in.skipRawData(int(length + (length & 1))) < 0) {
            return 0;
        }
    }
    return 0;
}
} // namespace

QString Utilities::GetSizeString(quint64 bytes)
{
    // Below 1 MiB the size is shown in K: 512 bytes gives "0.50 K", and 1,572,864 bytes gives
    // "1.50 M".
    if (bytes < (quint64(1) << 20))
        return QString::asprintf("%.2f K", bytes / kKilo);
    if (bytes < (quint64(1) << 30))
        return QString::asprintf("%.2f M", bytes / kMega);
    return QString::asprintf("%.2f G", bytes / kGiga);
}

QString Utilities::convertFileUnitSize(quint64 bytes)
{
    return GetSizeString(bytes);
}

QString Utilities::GetSpeedString(quint64 bytesPerSecond)
{
    // The bound is inclusive, so exactly 1,048,576 bytes a second still reads "1024.00 K/S".
    if (bytesPerSecond <= (quint64(1) << 20))
        return QString::asprintf("%.2f K/S", bytesPerSecond / kKilo);
    return QString::asprintf("%.2f M/S", bytesPerSecond / kMega);
}

QString Utilities::GetSpeedTime(int seconds)
{
    // 3725 seconds gives "01:02:05": 3725 / 3600 = 1, 3725 / 60 = 62, and 62 % 60 = 2.
    return QString::asprintf("%02d:%02d:%02d", (seconds / 3600) % 60, (seconds / 60) % 60,
                             seconds % 60);
}

QString Utilities::strElapaseWithElapse(int seconds)
{
    // Minutes are not wrapped into hours, so 3725 seconds gives "62:05".
    return twoDigits(seconds / 60, seconds % 60, ":");
}

int Utilities::elapaseWithSoundFile(const QString& path)
{
    // The fraction is dropped (10.9 s becomes 10), and a file that is no WAVE gives 0, which reads
    // "00:00".
    return int(waveSeconds(path));
}

QString Utilities::strElapaseWithSoundFile(const QString& path)
{
    return strElapaseWithElapse(elapaseWithSoundFile(path));
}

QString Utilities::customtime(qint64 secondsSince1970)
{
    const auto [now, t] = nowAndThen(secondsSince1970);
    const QDate nd = now.date();
    const QDate td = t.date();
    // The year and month are tested first, so 31 March seen on 1 April gives "03-31", not the
    // yesterday text.
    if (nd.year() != td.year() || nd.month() != td.month())
        return twoDigits(td.month(), td.day(), "-");
    if (nd.day() == td.day()) {
        if (now.time().hour() != t.time().hour())
            return twoDigits(t.time().hour(), t.time().minute(), ":");
        // The same date and the same hour: 10:05 seen at 10:42 gives 42 - 5 = 37, so "37分钟前".
        const int d = now.time().minute() - t.time().minute();
        return d == 0 ? QStringLiteral("刚刚") : QStringLiteral("%1分钟前").arg(d);
    }
    // Yesterday is tested by day number within the same month only.
    if (td.day() + 1 == nd.day())
        return QStringLiteral("昨天 ") + twoDigits(t.time().hour(), t.time().minute(), ":");
    return twoDigits(td.month(), td.day(), "-");
}

QString Utilities::customtimeii(qint64 secondsSince1970)
{
    const auto [now, t] = nowAndThen(secondsSince1970);
    const QDate nd = now.date();
    const QDate td = t.date();
    if (nd.year() != td.year() || nd.month() != td.month())
        return twoDigits(td.month(), td.day(), "-");
    if (nd.day() == td.day()) {
        // Only the hours are subtracted: a start at 11:05 seen at 10:50 gives "1小时后开始" even though
        // it is 15 minutes away.
        const int h = t.time().hour() - now.time().hour();
        if (h != 0)
            return QStringLiteral("%1小时后开始").arg(h);
        const int m = t.time().minute() - now.time().minute();
        return m == 0 ? QStringLiteral("马上开始") : QStringLiteral("%1分钟后开始").arg(m);
    }
    // Tomorrow is tested by day number within the same month, as in customtime.
    if (nd.day() + 1 == td.day())
        return QStringLiteral("明天 ") + twoDigits(t.time().hour(), t.time().minute(), ":");
    return twoDigits(td.month(), td.day(), "-");
}

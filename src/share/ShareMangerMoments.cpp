// The local rate limit of WeChat Moments shares of high-price articles.
#include "share/ShareManger.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "model/JsonReaders.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>
#include <optional>

namespace {
// Stored through Interface's file helpers; record() writes it and canShare() may delete it.
const QString RecordDocument = QStringLiteral("wx_timeline_share_record");
const QString RecordKey = QStringLiteral("wx_share_record");

// A recorded date: seconds since 1970 (how record() writes it), or a date text.
std::optional<double> secondsOf(const QJsonValue& value)
{
    // Numbers are read as seconds. Text is parsed as an ISO 8601 date with milliseconds and
    // converted to seconds. Anything else, or text that does not parse, gives no value.
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (date.isValid())
            return date.toMSecsSinceEpoch() / 1000.0;
    }
    return std::nullopt;
}

QJsonArray recordedDates()
{
    // A missing document gives an empty array, which canShare treats as having no record.
    const std::optional<QJsonObject> document = Interface::readFileFromPath(RecordDocument);
    if (!document)
        return {};
    return document->value(RecordKey).toArray();
}
} // namespace

bool ShareManger::canShare()
{
    const QJsonArray dates = recordedDates();
    // No document, or one without a readable first date, is no record.
    const std::optional<double> first = dates.isEmpty() ? std::nullopt : secondsOf(dates.first());
    if (!first)
        return true;

    const QJsonObject limit = ConfigManger::manger()->config().shareInterval.value_or(QJsonObject());
    // Only the first entry's date is read, so the window is measured from the oldest recorded
    // share; count is the number of entries.
    const auto count = unsigned(dates.size());
    const auto times = unsigned(intForKey(limit, QStringLiteral("times")));
    const float windowSeconds =
        JsonValue::toFloat(legalValueForKey(limit, QStringLiteral("interval"))) * 60.0f;
    // The elapsed time is truncated to whole seconds before the comparison.
    const auto elapsed = float(qint64(std::trunc(Clock::shared()->secondsSince1970() - *first)));

    // For example, with times 3 and interval 10 the window is 600 s. Three entries whose first is
    // 300 s old refuse the share. If the first is 700 s old, the record is deleted and the share
    // is allowed. With two entries the share is always allowed.
    if (count >= times && elapsed <= windowSeconds)
        return false;
    if (count < times)
        return true;
    // Deleting the document starts a new window, and the next record() begins a fresh array.
    Interface::deleteFileWithFileName(RecordDocument);
    return true;
}

void ShareManger::record()
{
    QJsonArray dates = recordedDates();
    // Now is appended as a number of seconds, which secondsOf reads back as a double.
    dates.append(Clock::shared()->secondsSince1970());
    Interface::writeFile(QJsonObject{{RecordKey, dates}}, RecordDocument);
}

/*
 * Backs the profile form's bottom sheet. The constructor picks the option list and current id by
 * type, finds the starting row, and seeds the date wheel from the record's birth text. chooseRow
 * and chooseDate each set both the shown content and the pending result, and only one of them
 * acts, depending on whether the sheet is the date wheel. save hands the pending result, or the
 * record's value when nothing moved, to the block after dismiss has run; dismiss acts once and
 * schedules the object's deletion.
 */
#include "profile/CommonPickerView.h"

#include "model/JsonReaders.h"

CommonPickerView::CommonPickerView(int type, const UserPrivacy& privacy, const QDateTime& now,
                                   QObject* parent)
    : QObject(parent), m_type(type), m_now(now), m_today(now.date())
{
    // Birth falls to the default case with any unknown type, so its option list stays empty,
    // titles() is empty and startRow stays 0.
    switch (type) {
    case Sex:
        m_options = privacy.sexArray.value_or(QJsonArray());
        m_current = privacy.sex;
        break;
    case Income:
        m_options = privacy.earningArray.value_or(QJsonArray());
        m_current = privacy.earnings;
        break;
    case Education:
        m_options = privacy.degreeArray.value_or(QJsonArray());
        m_current = privacy.degree;
        break;
    default:
        break;
    }
    // Start on the option whose id is the current value, wherever it sits in the list.
    for (int row = 0; row < m_options.size(); ++row) {
        // The first matching row wins; with no match m_startRow keeps its initial 0.
        if (JsonValue::toInt(m_options.at(row).toObject().value(QStringLiteral("id"))) == m_current) {
            m_startRow = row;
            break;
        }
    }
    m_birth = privacy.birth.text;
    const QDate birth = QDate::fromString(m_birth, QStringLiteral("yyyy-MM-dd"));
    // A missing or unparsable birth text starts the wheel at 1 January 1990; a birth after today
    // is pulled back to today.
    m_date = birth.isValid() ? birth : QDate(1990, 1, 1);
    if (m_date > m_today)
        m_date = m_today;
}

QStringList CommonPickerView::titles() const
{
    QStringList titles;
    for (const QJsonValue& option : m_options)
        titles.append(JsonValue::toText(option.toObject().value(QStringLiteral("title"))));
    return titles;
}

int CommonPickerView::monthCount() const
{
    // In the current year only the months up to today's are offered, e.g. 3 on 15 March with the
    // wheel on this year.
    return m_date.year() == m_today.year() ? m_today.month() : 12;
}

int CommonPickerView::dayCount() const
{
    // In today's month the day column ends at today, e.g. 15 on 15 March; any other month gets its
    // real length, e.g. 29 for February 2024.
    if (m_date.year() == m_today.year() && m_date.month() == m_today.month())
        return m_today.day();
    return m_date.daysInMonth();
}

void CommonPickerView::chooseRow(int row)
{
    if (dateWheel() || row < 0 || row >= m_options.size())
        return;
    const QJsonObject option = m_options.at(row).toObject();
    m_content = JsonValue::toText(option.value(QStringLiteral("title")));
    const QJsonValue id = option.value(QStringLiteral("id"));
    // An option with no id or a null id gives the empty text, so the result is still valid and
    // save does not fall back to the current value.
    m_callBackModel = (id.isUndefined() || id.isNull()) ? JsonValue::emptyText() : JsonValue::toText(id);
    emit contentChanged();
}

void CommonPickerView::chooseDate(int year, int month, int day)
{
    if (!dateWheel())
        return;
    // Clamped in steps: year into 1900 to this year, month into 1 to 12, then day into that
    // month's length, e.g. (2023, 2, 31) becomes 28 February 2023; a date after today then becomes
    // today.
    year = qBound(firstYear(), year, lastYear());
    month = qBound(1, month, 12);
    const QDate first(year, month, 1);
    QDate date(year, month, qBound(1, day, first.daysInMonth()));
    if (date > m_today)
        date = m_today;
    m_date = date;
    const qint64 days = UserPrivacy::daysFrom(m_now, date);
    m_content = QStringLiteral("%1   %2岁")
                    .arg(calculateConstellationWithMonth(date.month(), date.day()))
                    .arg(UserPrivacy::ageForDays(days));
    m_callBackModel = date.toString(QStringLiteral("yyyy-MM-dd"));
    // dateChanged comes first, so the wheel's counts are updated before the content text.
    emit dateChanged();
    emit contentChanged();
}

void CommonPickerView::save()
{
    if (m_done)
        return;
    // A type outside Birth to Education closes the sheet without calling the block.
    if (m_type < Birth || m_type > Education) {
        dismiss();
        return;
    }
    // Untouched wheel: the date wheel returns the record's birth text (the empty text when it was
    // null), the other wheels the current id.
    QVariant value = m_callBackModel;
    if (!value.isValid())
        value = dateWheel() ? QVariant(m_birth.isNull() ? JsonValue::emptyText() : m_birth)
                            : QVariant(m_current);
    // Copied so the block is called after dismiss has marked the sheet done and emitted dismissed,
    // without reading members afterwards.
    const Block block = m_block;
    const int type = m_type;
    dismiss();
    if (block)
        block(type, value);
}

void CommonPickerView::cancel()
{
    dismiss();
}

void CommonPickerView::dismiss()
{
    if (m_done)
        return;
    m_done = true;
    emit dismissed();
    // deleteLater frees the sheet only once control returns to the event loop, so save can still
    // finish its call.
    deleteLater();
}

QString CommonPickerView::calculateConstellationWithMonth(int month, int day)
{
    // The three error texts differ by their exclamation marks: month or day out of range, February
    // past 29, and day 31 in a 30-day month.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return QStringLiteral("错误日期格式!");
    if (month == 2 && day > 29)
        return QStringLiteral("错误日期格式!!");
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11))
        return QStringLiteral("错误日期格式!!!");
    return UserPrivacy::constellationByMonth(month, day);
}

#pragma once

#include "model/UserPrivacy.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The bottom sheet of the profile form: a date wheel for the birth date (type 0), or a one-column
// wheel of the service's options for sex (1), income (2) and education (3). "取消" closes it;
// "确定" hands the chosen value (or, untouched, the record's current one) to the block.
class CommonPickerView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile form opens its sheets.")
    Q_PROPERTY(int pickerType READ pickerType CONSTANT FINAL)
    Q_PROPERTY(bool dateWheel READ dateWheel CONSTANT FINAL)
    Q_PROPERTY(QStringList titles READ titles CONSTANT FINAL)
    Q_PROPERTY(int startRow READ startRow CONSTANT FINAL)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged FINAL)
    // The date wheel's date and its bounds (latest = today).
    Q_PROPERTY(int year READ year NOTIFY dateChanged FINAL)
    Q_PROPERTY(int month READ month NOTIFY dateChanged FINAL)
    Q_PROPERTY(int day READ day NOTIFY dateChanged FINAL)
    Q_PROPERTY(int firstYear READ firstYear CONSTANT FINAL)
    Q_PROPERTY(int lastYear READ lastYear CONSTANT FINAL)
    Q_PROPERTY(int monthCount READ monthCount NOTIFY dateChanged FINAL)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY dateChanged FINAL)
public:
    enum Type { Birth = 0, Sex = 1, Income = 2, Education = 3 };
    using Block = std::function<void(int type, const QVariant& value)>;

    // `now` fixes "today" (the latest date) and the age shown while the date wheel moves.
    CommonPickerView(int type, const UserPrivacy& privacy, const QDateTime& now,
                     QObject* parent = nullptr);

    void setBlock(Block block) { m_block = std::move(block); }

    int pickerType() const { return m_type; }
    bool dateWheel() const { return m_type == Birth; }
    QStringList titles() const;
    // The row whose option id is the record's current value; row 0 when none matches.
    int startRow() const { return m_startRow; }
    QString content() const { return m_content; }
    // The pending result (invalid until the wheel moves).
    QVariant callBackModel() const { return m_callBackModel; }

    int year() const { return m_date.year(); }
    int month() const { return m_date.month(); }
    int day() const { return m_date.day(); }
    int firstYear() const { return 1900; }
    int lastYear() const { return m_today.year(); }
    int monthCount() const;
    int dayCount() const;

    Q_INVOKABLE void chooseRow(int row);
    // Moves the date wheel; the date is clamped to a real day no later than today.
    Q_INVOKABLE void chooseDate(int year, int month, int day);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

    // The zodiac sign, or the error texts of an impossible date.
    static QString calculateConstellationWithMonth(int month, int day);

signals:
    void contentChanged();
    void dateChanged();
    // The sheet has closed (the form forgets it).
    void dismissed();

private:
    void dismiss();

    int m_type;
    QJsonArray m_options;
    int m_current = 0;
    QString m_birth;
    int m_startRow = 0;
    QDateTime m_now;
    QDate m_today;
    QDate m_date;
    QString m_content;
    QVariant m_callBackModel;
    Block m_block;
    bool m_done = false;
};

#pragma once

#include "model/BaseModel.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTimeZone>

#include <optional>

// A text of the profile whose every store is a new value: two records hold the same stored value
// only when one was copied from the other (or both were read from one answer), so "changed"
// means "something stored a text here", even the same characters again.
struct StoredText
{
    QString text;
    quint64 stamp = 0;

    // Stores a text as a new value.
    void store(const QString& value);
    // The same stored value as the other, or both absent.
    bool sameValueAs(const StoredText& other) const;
};

// The member's profile details (the answer "data" of "api/member/getMemberInterest": "member"
// and the option lists "sex", "revenue", "education", "industry", "interest"), with the values
// derived from them. An option object carries at least "id" (a number) and "title".
class UserPrivacy : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    StoredText nick;            // "nickname" of "member"
    StoredText avatar;          // "avatar" of "member": the avatar address
    StoredText identityCardNo;  // "idcard" of "member"
    bool isAuth = false;        // "isAuth" of "member"
    bool certification = false; // nothing sets or reads it
    QImage placeHolder;         // a picked photo shown until the avatar loads; null: "Head-icon"
    StoredText birth;           // "birth" of "member", "yyyy-MM-dd"
    int sex = 0;                // "sex" of "member": an id of the sex list
    int industry = 0;           // "industry" of "member": an id of the industry list
    int earnings = 0;           // "revenue" of "member": an id of the income list
    int degree = 0;             // "education" of "member": an id of the education list
    // "interest" of "member" split at ","; an empty text gives one empty element; absent when
    // the answer has no member.
    std::optional<QStringList> interest;

    QJsonArray interestArray;             // the top-level "interest" list (empty when missing)
    QHash<QString, QJsonObject> interestHash;
    QJsonArray industryArray;             // the top-level "industry" list (empty when missing)
    QHash<QString, QJsonObject> industryHash;
    std::optional<QJsonArray> sexArray;   // absent when missing
    QHash<QString, QString> sexHash;      // id -> title
    std::optional<QJsonArray> earningArray;
    QHash<QString, QString> earningHash;
    std::optional<QJsonArray> degreeArray;
    QHash<QString, QString> degreeHash;

    // The first 3 characters and 16 "*" for an 18-character number; otherwise null.
    QString identityCardNoCipher() const;

    // Whole years from the birth date to `now`, counted as whole days / 365 (toward zero); the
    // birth date is midnight in the zone of `now`. An unreadable or empty date gives 0.
    int age(const QDateTime& now) const;
    // The zodiac sign of the birth date ("" when it cannot be read).
    QString constellation() const;
    // The zodiac sign of a month and day, e.g. "魔羯座"; "" for a date no calendar has
    // (29 February counts as valid).
    static QString constellationByMonth(int month, int day);
    // Whole days from `now` to the date (negative for a past date), and the age they give.
    static qint64 daysFrom(const QDateTime& now, const QDate& date);
    static int ageForDays(qint64 days);

    QJsonArray industryObjects() const;
    QString industryName() const; // null when there is none
    QJsonArray interestObjects() const;
    QStringList interestNames() const;

    // The titles of the option lists for an id (null when the id is not listed).
    static QString titleIn(const QHash<QString, QString>& hash, int id);
};

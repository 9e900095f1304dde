/*
 * Reads a member's privacy profile and the option lists that give its coded fields titles, then
 * derives display values from them. Profile texts are kept as StoredText, which compares by the
 * stamp of its store call rather than by content. Each option array becomes a hash keyed by its
 * elements' "id" text, and lookups turn the member's integer codes back into titles or option
 * objects.
 */
#include "model/UserPrivacy.h"

#include <atomic>

namespace {
quint64 nextStamp()
{
    // Shared by every StoredText; each call returns a new value, starting from 1.
    static std::atomic<quint64> counter{0};
    return ++counter;
}

QString idText(const QJsonObject& option)
{
    return JsonValue::toText(option.value(QStringLiteral("id")));
}

template <class Value, class Make>
QHash<QString, Value> hashOf(const QJsonArray& options, Make make)
{
    QHash<QString, Value> hash;
    for (const QJsonValue& element : options) {
        // A repeated id keeps the later element, because insert replaces the earlier one.
        if (element.isObject())
            hash.insert(idText(element.toObject()), make(element.toObject()));
    }
    return hash;
}

QHash<QString, QString> titleHash(const std::optional<QJsonArray>& options)
{
    if (!options)
        return {};
    return hashOf<QString>(*options, [](const QJsonObject& o) {
        return JsonValue::toText(o.value(QStringLiteral("title")));
    });
}

QHash<QString, QJsonObject> objectHash(const QJsonArray& options)
{
    return hashOf<QJsonObject>(options, [](const QJsonObject& o) { return o; });
}

QDate birthDate(const QString& birth)
{
    return QDate::fromString(birth, QStringLiteral("yyyy-MM-dd"));
}
} // namespace

void StoredText::store(const QString& value)
{
    text = value;
    stamp = nextStamp();
}

bool StoredText::sameValueAs(const StoredText& other) const
{
    // Two null texts always match. Otherwise only a value from the same store call, or a copy of
    // it, matches, so storing the same non-null text twice gives unequal values.
    if (text.isNull() && other.text.isNull())
        return true;
    return stamp == other.stamp;
}

void UserPrivacy::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    // Member fields are read only when "member" is an object; otherwise they keep their current
    // values.
    if (const std::optional<QJsonObject> member = fields.object(u"member")) {
        nick.store(Read::text(*member, QStringLiteral("nickname")));
        avatar.store(Read::text(*member, QStringLiteral("avatar")));
        identityCardNo.store(Read::text(*member, QStringLiteral("idcard")));
        isAuth = Read::boolean(*member, QStringLiteral("isAuth"));
        birth.store(Read::text(*member, QStringLiteral("birth")));
        sex = Read::integer(*member, QStringLiteral("sex"));
        industry = Read::integer(*member, QStringLiteral("industry"));
        earnings = Read::integer(*member, QStringLiteral("revenue"));
        degree = Read::integer(*member, QStringLiteral("education"));
        interest = Read::text(*member, QStringLiteral("interest")).split(QLatin1Char(','));
    }
    placeHolder = QImage();
    sexArray = fields.array(u"sex");
    sexHash = titleHash(sexArray);
    earningArray = fields.array(u"revenue");
    earningHash = titleHash(earningArray);
    degreeArray = fields.array(u"education");
    degreeHash = titleHash(degreeArray);
    // Sex, revenue and education keep an absent array absent and get empty hashes, while industry
    // and interest fall back to an empty array.
    industryArray = fields.array(u"industry").value_or(QJsonArray());
    industryHash = objectHash(industryArray);
    interestArray = fields.array(u"interest").value_or(QJsonArray());
    interestHash = objectHash(interestArray);
}

QString UserPrivacy::identityCardNoCipher() const
{
    // Only an 18-character text is masked, as its first three characters followed by sixteen
    // asterisks; any other length gives a null text.
    if (identityCardNo.text.size() != 18)
        return QString();
    return identityCardNo.text.left(3) + QString(16, QLatin1Char('*'));
}

qint64 UserPrivacy::daysFrom(const QDateTime& now, const QDate& date)
{
    // Midnight of the date in now's time zone. secsTo is negative for a past date and the division
    // truncates toward zero, so 10 days and 23 hours ago gives -10.
    const QDateTime then(date, QTime(0, 0), now.timeZone());
    return now.secsTo(then) / 86400;
}

int UserPrivacy::ageForDays(qint64 days)
{
    // Counts whole 365-day years: -10000 days gives 27.
    return int(-days / 365);
}

int UserPrivacy::age(const QDateTime& now) const
{
    const QDate date = birthDate(birth.text);
    if (!date.isValid())
        return 0;
    return ageForDays(daysFrom(now, date));
}

QString UserPrivacy::constellation() const
{
    const QDate date = birthDate(birth.text);
    return date.isValid() ? constellationByMonth(date.month(), date.day())
                          : constellationByMonth(0, 0);
}

QString UserPrivacy::constellationByMonth(int month, int day)
{
    // Impossible dates give the empty text, including the (0, 0) that constellation() passes for
    // an unparsable birth text; February 29 is accepted.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return JsonValue::emptyText();
    if (month == 2 && day > 29)
        return JsonValue::emptyText();
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11))
        return JsonValue::emptyText();
    static const QString firstDays = QStringLiteral("102123444543");
    static const QString signs = QStringLiteral("魔羯水瓶双鱼白羊金牛双子巨蟹狮子处女天秤天蝎射手魔羯");
    // Adding 19 to the month's digit gives the first day of the later sign. Earlier days take
    // index month - 1 and later ones take index month, so the index runs from 0 to 12 over
    // two-character names.
    const int first = 19 + firstDays.at(month - 1).digitValue();
    const int index = day >= first ? month : month - 1;
    return signs.mid(index * 2, 2) + QStringLiteral("座");
}

QJsonArray UserPrivacy::industryObjects() const
{
    const auto found = industryHash.constFind(QString::number(industry));
    return found == industryHash.constEnd() ? QJsonArray() : QJsonArray{found.value()};
}

QString UserPrivacy::industryName() const
{
    const QJsonArray objects = industryObjects();
    if (objects.isEmpty())
        return QString();
    return JsonValue::toText(objects.first().toObject().value(QStringLiteral("title")));
}

QJsonArray UserPrivacy::interestObjects() const
{
    QJsonArray objects;
    if (!interest)
        return objects;
    for (const QString& id : *interest) {
        // Each interest text counts by its leading integer. Unknown ids are skipped and the
        // member's order is kept.
        const auto found = interestHash.constFind(QString::number(JsonValue::leadingInt(id)));
        if (found != interestHash.constEnd())
            objects.append(found.value());
    }
    return objects;
}

QStringList UserPrivacy::interestNames() const
{
    QStringList names;
    for (const QJsonValue& object : interestObjects()) {
        const QJsonValue title = object.toObject().value(QStringLiteral("title"));
        if (!title.isUndefined() && !title.isNull())
            names.append(JsonValue::toText(title));
    }
    return names;
}

QString UserPrivacy::titleIn(const QHash<QString, QString>& hash, int id)
{
    // An id that is not among the options gives a null text.
    return hash.value(QString::number(id));
}

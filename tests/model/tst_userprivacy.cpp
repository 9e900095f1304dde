// The profile record: what it reads, the masked identity number, the interest and industry
// objects, and the age and zodiac sign on a fixed clock and zone.

#include "model/UserPrivacy.h"
#include "profile/CommonPickerView.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// The interest and industry lists share the same options, each id titled "t<id>", so industry 5
// reads "t5" whenever 5 is among the ids.
QJsonObject options(std::initializer_list<int> ids)
{
    QJsonArray list;
    for (int id : ids)
        list.append(QJsonObject{{"id", id}, {"title", QStringLiteral("t%1").arg(id)}});
    return QJsonObject{{"interest", list}, {"industry", list}};
}

// Puts the member under "member" next to the option lists; the default lists hold ids 3, 5 and 7.
UserPrivacy record(const QJsonObject& member, const QJsonObject& lists = options({3, 5, 7}))
{
    // A copy, so inserting "member" leaves the caller's lists unchanged.
    QJsonObject data = lists;
    data.insert("member", member);
    return makeRecord<UserPrivacy>(data);
}

// A fixed zone keeps the age checks independent of the machine's own zone.
const QTimeZone kShanghai("Asia/Shanghai");
} // namespace

class TestUserPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void reading()
    {
        // The lists object given here holds only "sex", and id 2 appears twice in it; interest and
        // industry options are absent.
        const UserPrivacy p = record({{"nickname", "小雅"}, {"avatar", "https://x/a.png"},
                                      {"idcard", "110101199003074514"}, {"isAuth", true},
                                      {"birth", "1990-03-07"}, {"sex", 2}, {"industry", "5"},
                                      {"revenue", 3}, {"education", 4}, {"interest", "3,7"}},
                                     QJsonObject{{"sex", QJsonArray{QJsonObject{{"id", 1}, {"title", "男"}},
                                                                    QJsonObject{{"id", 2}, {"title", "女"}},
                                                                    QJsonObject{{"id", 2}, {"title", "女士"}}}}});
        QCOMPARE(p.nick.text, QStringLiteral("小雅"));
        // industry given as the text "5" reads as the int 5, and interest "3,7" is split on commas
        // into strings.
        QCOMPARE(p.industry, 5);
        QCOMPARE(p.interest, QStringList({"3", "7"}));
        QVERIFY(p.isAuth);
        // A later option of the same id replaces the earlier one.
        QCOMPARE(UserPrivacy::titleIn(p.sexHash, 2), QStringLiteral("女士"));
        // An id with no option gives a null title.
        QVERIFY(UserPrivacy::titleIn(p.sexHash, 0).isNull());
        // Lists the answer lacks: sex present, the others absent; industry and interest empty.
        QVERIFY(p.sexArray);
        // Some lists are optional holders, unset when missing; interestArray is a plain container,
        // empty instead.
        QVERIFY(!p.earningArray);
        QVERIFY(p.interestArray.isEmpty());

        // No member: interest absent; an empty "interest" is one empty element.
        QVERIFY(!makeRecord<UserPrivacy>(QJsonObject{}).interest);
        QCOMPARE(record({{"interest", ""}}).interest, QStringList({""}));
    }

    void cipher_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("cipher");
        // Only 18-character numbers are masked, keeping the first three characters; 15, 17 or 0
        // characters give null.
        QTest::newRow("18") << "110101199003074514" << "110****************";
        QTest::newRow("15") << "110101900307451" << QString();
        QTest::newRow("17") << "11010119900307451" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void cipher()
    {
        QFETCH(QString, number);
        QFETCH(QString, cipher);
        const QString got = record({{"idcard", number}}).identityCardNoCipher();
        QCOMPARE(got, cipher);
        // Needed because QCOMPARE equates null and empty strings.
        QCOMPARE(got.isNull(), cipher.isNull());
    }

    void interestsAndIndustry_data()
    {
        QTest::addColumn<QString>("interest");
        QTest::addColumn<QJsonObject>("lists");
        QTest::addColumn<QStringList>("names");
        // Names follow the member's order and unknown ids are dropped; an empty interest yields
        // nothing, except that "t0" appears when an option has id 0.
        QTest::newRow("3,7 of 3,5,7") << "3,7" << options({3, 5, 7}) << QStringList{"t3", "t7"};
        QTest::newRow("unknown id skipped") << "3,9" << options({3, 5, 7}) << QStringList{"t3"};
        QTest::newRow("order kept") << "7,3" << options({3, 5, 7}) << QStringList{"t7", "t3"};
        QTest::newRow("none") << "" << options({3, 5, 7}) << QStringList{};
        QTest::newRow("none, an option 0") << "" << options({0, 5}) << QStringList{"t0"};
    }
    void interestsAndIndustry()
    {
        QFETCH(QString, interest);
        QFETCH(QJsonObject, lists);
        QFETCH(QStringList, names);
        const UserPrivacy p = record({{"interest", interest}, {"industry", 5}}, lists);
        QCOMPARE(p.interestNames(), names);
        QCOMPARE(p.interestObjects().size(), names.size());
        const bool hasFive = p.industryHash.contains("5");
        QCOMPARE(p.industryObjects().size(), hasFive ? 1 : 0);
        QCOMPARE(p.industryName(), hasFive ? QStringLiteral("t5") : QString());
    }

    void age_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<int>("age");
        // The rows match whole elapsed days divided by 365, truncated toward zero: 7300/365 = 20
        // although the calendar age is 19 after five leap days, -1 gives 0 and -800/365 gives -2.
        QTest::newRow("364 days") << 364 << 0;
        QTest::newRow("365 days") << 365 << 1;
        QTest::newRow("729 days") << 729 << 1;
        QTest::newRow("730 days") << 730 << 2;
        QTest::newRow("7300 days") << 7300 << 20;
        QTest::newRow("tomorrow") << -1 << 0;
        QTest::newRow("two years ahead") << -800 << -2;
    }
    void age()
    {
        QFETCH(int, daysAgo);
        QFETCH(int, age);
        // Late evening in Shanghai, which is already the next day in UTC: the birth date counts
        // in the clock's own zone.
        const QDateTime now(QDate(2026, 12, 14), QTime(23, 30), kShanghai);
        // The birth date is counted back from the date in Shanghai (14 December), not from the UTC
        // date, which is already the 15th.
        const QString birth = now.date().addDays(-daysAgo).toString("yyyy-MM-dd");
        QCOMPARE(record({{"birth", birth}}).age(now), age);
    }
    void ageWithoutDate()
    {
        const QDateTime now(QDate(2026, 12, 14), QTime(8, 0), kShanghai);
        // An empty date or one in a different format gives age 0.
        QCOMPARE(record({{"birth", ""}}).age(now), 0);
        QCOMPARE(record({{"birth", "1990/01/01"}}).age(now), 0);
        QCOMPARE(record({{"birth", ""}}).constellation(), QString(""));
    }

    void constellation_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("pickerSign");
        // Each pair checks both sides of a boundary; invalid dates give an empty sign from
        // UserPrivacy but error texts from the picker.
        QTest::newRow("19 Jan") << 1 << 19 << "魔羯座" << "魔羯座";
        QTest::newRow("20 Jan") << 1 << 20 << "水瓶座" << "水瓶座";
        QTest::newRow("18 Feb") << 2 << 18 << "水瓶座" << "水瓶座";
        QTest::newRow("19 Feb") << 2 << 19 << "双鱼座" << "双鱼座";
        QTest::newRow("29 Feb") << 2 << 29 << "双鱼座" << "双鱼座";
        QTest::newRow("21 Mar") << 3 << 21 << "白羊座" << "白羊座";
        QTest::newRow("23 Aug") << 8 << 23 << "处女座" << "处女座";
        QTest::newRow("24 Oct") << 10 << 24 << "天蝎座" << "天蝎座";
        QTest::newRow("21 Dec") << 12 << 21 << "射手座" << "射手座";
        QTest::newRow("22 Dec") << 12 << 22 << "魔羯座" << "魔羯座";
        QTest::newRow("30 Feb") << 2 << 30 << "" << "错误日期格式!!";
        QTest::newRow("31 Apr") << 4 << 31 << "" << "错误日期格式!!!";
        QTest::newRow("month 13") << 13 << 1 << "" << "错误日期格式!";
        QTest::newRow("day 0") << 5 << 0 << "" << "错误日期格式!";
    }
    void constellation()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, sign);
        QFETCH(QString, pickerSign);
        QCOMPARE(UserPrivacy::constellationByMonth(month, day), sign);
        QCOMPARE(CommonPickerView::calculateConstellationWithMonth(month, day), pickerSign);
        // Only valid dates are rebuilt, in the leap year 2000, so 29 February exists and the
        // record path can be checked too.
        if (!sign.isEmpty()) {
            const QString birth = QDate(2000, month, day).toString("yyyy-MM-dd");
            QCOMPARE(record({{"birth", birth}}).constellation(), sign);
        }
    }

    // sameValueAs compares which stored value a text holds, not its characters.
    void storedTexts()
    {
        // Read together (or copied): the same values. Stored again: a new value, even with the
        // same characters. Both absent: the same.
        const UserPrivacy loaded = record({{"nickname", "小雅"}});
        UserPrivacy working = loaded;
        QVERIFY(working.nick.sameValueAs(loaded.nick));
        // Storing the same characters still makes a new value, so the copies no longer match.
        working.nick.store("小雅");
        QVERIFY(!working.nick.sameValueAs(loaded.nick));
        working.nick = loaded.nick;
        QVERIFY(working.nick.sameValueAs(loaded.nick));
        // Two default-built texts, both absent, count as the same.
        QVERIFY(StoredText{}.sameValueAs(StoredText{}));
    }
};

QTEST_GUILESS_MAIN(TestUserPrivacy)
#include "tst_userprivacy.moc"

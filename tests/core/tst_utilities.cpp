/*
 * Drives the static helpers of Utilities through Qt Test slots, most of them table-driven: each
 * _data slot declares columns and rows, and its paired slot fetches one row and compares the
 * helper's answer with the expected one. The time-text rows install a ManualClock through
 * Clock::setShared so that "now" is fixed. The measuring and version tests change the current
 * BundleInfo, so those helpers read shared platform state that each test sets before calling them.
 * The notification test depends on the event loop, because a posted notification reaches its
 * observer only after control returns to the loop.
 */
#include "PlatformFakes.h"
#include "TestSupport.h"

#include "core/NotificationCenter.h"
#include "core/Utilities.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"

#include <QTest>

// Validators, the identity number, formats, the time texts, text measuring and notifications.
class UtilitiesTest : public AppStateTest
{
    Q_OBJECT

    static qint64 local(const QString& text)
    {
        // Reads a minute-precision text as local time and returns seconds since the epoch, the
        // form that both the ManualClock and the time-text helpers take; now and then both pass
        // through it, so they share the same zone.
        return QDateTime::fromString(text, "yyyy-MM-dd HH:mm").toSecsSinceEpoch();
    }

private slots:
    // All rows are 18-character numbers, apart from the length rows. "wrong check" differs from
    // "valid digit" only in its last character, so that character is checked against the rest; the
    // first two rows show that an X in that place may be either case.
    void identityCardNo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid X") << "11010519491231002X" << true;
        QTest::newRow("valid lower-case x") << "11010519491231002x" << true;
        QTest::newRow("valid digit") << "440308199001010017" << true;
        QTest::newRow("wrong check") << "440308199001010018" << false;
        QTest::newRow("17 characters") << "44030819900101001" << false;
        QTest::newRow("19 characters") << "4403081990010100170" << false;
        QTest::newRow("letter inside") << "4403081990A1010017" << false;
        // These three rows keep the length at 18 but start with something other than an ASCII
        // digit (a blank, a sign, a full-width digit), so only the kind of character makes them
        // fail.
        QTest::newRow("leading blank") << " 40308199001010017" << false;
        QTest::newRow("sign") << "+40308199001010017" << false;
        QTest::newRow("full-width digit") << "４40308199001010017" << false;
        QTest::newRow("empty") << "" << false;
        // A null QString is refused just as the empty one is.
        QTest::newRow("absent") << QString() << false;
    }
    void identityCardNo()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Utilities::checkIdentityCardNo(text), valid);
    }

    // Each row names a validator by its key in the map in validators(), so one slot covers all
    // nine; the rows mark their bounds, e.g. user names of 6 characters pass while 5 and 21 fail,
    // and nicknames of 4 pass while 2 and 9 fail.
    void validators_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("email ok") << "email" << "a.b+c@x-y.com" << true;
        QTest::newRow("email no tld") << "email" << "a@b" << false;
        QTest::newRow("email long tld") << "email" << "a@b.abcde" << false;
        QTest::newRow("email absent") << "email" << QString() << false;
        QTest::newRow("emailCheckInput empty") << "emailCheckInput" << "" << false;
        QTest::newRow("emailCheckInput ok") << "emailCheckInput" << "x@y.cn" << true;
        QTest::newRow("ip ok") << "ip" << "192.168.1.1" << true;
        // A 0 is accepted in the last part of the address but not in the first.
        QTest::newRow("ip last 0") << "ip" << "10.0.0.0" << true;
        QTest::newRow("ip first 0") << "ip" << "0.1.1.1" << false;
        QTest::newRow("ip 256") << "ip" << "256.1.1.1" << false;
        QTest::newRow("ip three parts") << "ip" << "1.2.3" << false;
        QTest::newRow("ip empty") << "ip" << "" << false;
        QTest::newRow("mobile 13") << "mobile" << "13800000000" << true;
        QTest::newRow("mobile 17") << "mobile" << "17012345678" << true;
        // Eleven digits are needed, and the second digit matters: 3 and 7 pass in these rows, 2
        // fails.
        QTest::newRow("mobile 12") << "mobile" << "12800000000" << false;
        QTest::newRow("mobile 10 digits") << "mobile" << "1380000000" << false;
        QTest::newRow("mobile absent") << "mobile" << QString() << false;
        QTest::newRow("car plate") << "carNo" << "京A12345" << true;
        QTest::newRow("car plate ends Chinese") << "carNo" << "粤B1234学" << true;
        QTest::newRow("car plate short") << "carNo" << "京A1234" << false;
        QTest::newRow("car type") << "carType" << "小型汽车" << true;
        QTest::newRow("car type latin") << "carType" << "小型car" << false;
        QTest::newRow("user name 6") << "userName" << "abc123" << true;
        QTest::newRow("user name 5") << "userName" << "abc12" << false;
        QTest::newRow("user name 21") << "userName" << QString(21, 'a') << false;
        QTest::newRow("password symbol") << "password" << "abc123!" << false;
        QTest::newRow("password 20") << "password" << QString(20, '7') << true;
        QTest::newRow("nickname 4") << "nickname" << "雅洛小明" << true;
        QTest::newRow("nickname 2") << "nickname" << "雅洛" << false;
        QTest::newRow("nickname 9") << "nickname" << "一二三四五六七八九" << false;
    }
    void validators()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // Maps each row's kind to the address of its validator; all nine share the signature
        // bool(const QString&).
        const QMap<QString, bool (*)(const QString&)> checks = {
            {"email", &Utilities::validateEmail},       {"emailCheckInput", &Utilities::emailCheckInput},
            {"ip", &Utilities::ipCheckInput},           {"mobile", &Utilities::validateMobile},
            {"carNo", &Utilities::validateCarNo},       {"carType", &Utilities::validateCarType},
            {"userName", &Utilities::validateUserName}, {"password", &Utilities::validatePassword},
            {"nickname", &Utilities::validateNickname}};
        QCOMPARE(checks.value(kind)(text), valid);
    }

    // Blank means null, empty or only whitespace, newline and tab included; any other character
    // makes the text non-blank.
    void blankStrings()
    {
        QVERIFY(Utilities::isBlankString(QString()));
        QVERIFY(Utilities::isBlankString(""));
        QVERIFY(Utilities::isBlankString("  "));
        QVERIFY(Utilities::isBlankString(" \n\t"));
        QVERIFY(!Utilities::isBlankString(" a "));
    }

    // Byte counts are divided by 1024 and shown with two decimals: 512 gives 0.50 K, 1048575
    // rounds to 1024.00 K but stays in K, and 1048576 is the first value shown in M. The speed
    // text at exactly 1048576 still reads K, so it moves to M only above that. 3661 seconds split
    // into 01:01:01, and the elapsed text never carries minutes into hours, so 3725 gives 62:05.
    void formats()
    {
        QCOMPARE(Utilities::GetSizeString(512), QString("0.50 K"));
        QCOMPARE(Utilities::GetSizeString(1048575), QString("1024.00 K"));
        QCOMPARE(Utilities::GetSizeString(1048576), QString("1.00 M"));
        QCOMPARE(Utilities::convertFileUnitSize(quint64(3) << 30), QString("3.00 G"));
        QCOMPARE(Utilities::GetSpeedString(1048576), QString("1024.00 K/S"));
        QCOMPARE(Utilities::GetSpeedString(1048576 * 2), QString("2.00 M/S"));
        QCOMPARE(Utilities::GetSpeedTime(3661), QString("01:01:01"));
        QCOMPARE(Utilities::GetSpeedTime(59), QString("00:00:59"));
        QCOMPARE(Utilities::strElapaseWithElapse(125), QString("02:05"));
        QCOMPARE(Utilities::strElapaseWithElapse(3725), QString("62:05"));
    }

    // Each row gives now, a moment then, and what customtime (past-oriented) and customtimeii
    // (future-oriented) must return. Within the hour both give a signed minute count, so the wrong
    // direction shows a minus sign. Within the day the first gives then's clock time and the
    // second a truncated signed hour count (10:30 to 08:05 is -2 h 25 min, shown as -2). The
    // day-before or day-after prefix appears only in the matching helper, and anything else gives
    // month and day.
    void timeTexts_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("ago");
        QTest::addColumn<QString>("soon");
        QTest::newRow("same minute") << "2024-03-15 10:30" << "2024-03-15 10:30" << "刚刚" << "马上开始";
        QTest::newRow("5 minutes ago") << "2024-03-15 10:30" << "2024-03-15 10:25" << "5分钟前" << "-5分钟后开始";
        QTest::newRow("15 minutes on") << "2024-03-15 10:30" << "2024-03-15 10:45" << "-15分钟前" << "15分钟后开始";
        QTest::newRow("earlier hour") << "2024-03-15 10:30" << "2024-03-15 08:05" << "08:05" << "-2小时后开始";
        QTest::newRow("later hour") << "2024-03-15 10:30" << "2024-03-15 12:30" << "12:30" << "2小时后开始";
        QTest::newRow("yesterday") << "2024-03-15 00:10" << "2024-03-14 23:50" << "昨天 23:50" << "03-14";
        QTest::newRow("tomorrow") << "2024-03-15 23:50" << "2024-03-16 09:05" << "03-16" << "明天 09:05";
        // The day before now's date, but in the previous month, gets month and day and not the
        // yesterday text.
        QTest::newRow("last day of previous month") << "2024-03-01 09:00" << "2024-02-29 23:50" << "02-29" << "02-29";
        QTest::newRow("earlier this month") << "2024-03-15 10:30" << "2024-03-02 10:30" << "03-02" << "03-02";
        QTest::newRow("other year") << "2024-03-15 10:30" << "2023-03-15 10:30" << "03-15" << "03-15";
    }
    void timeTexts()
    {
        QFETCH(QString, now);
        QFETCH(QString, then);
        QFETCH(QString, ago);
        QFETCH(QString, soon);
        // The shared clock is what both helpers read as now; setting it before the two calls ties
        // every row to its own now.
        Clock::setShared(std::make_shared<ManualClock>(QDateTime::fromSecsSinceEpoch(local(now))));
        QCOMPARE(Utilities::customtime(local(then)), ago);
        QCOMPARE(Utilities::customtimeii(local(then)), soon);
    }

    void textMeasuring()
    {
        QFont font;
        font.setPixelSize(14);
        // Empty text measures as a zero size whatever the font or bound.
        QCOMPARE(Utilities::labelsize("", font, QSizeF(100, 100)), QSizeF(0, 0));
        QCOMPARE(Utilities::sizeOfString("", font, 100), QSizeF(0, 0));
        // labelsize reads the system version from the current BundleInfo, so it is set to 7.0
        // before anything is measured.
        BundleInfo info = BundleInfo::current();
        info.systemVersion = "7.0";
        BundleInfo::setCurrent(info);
        const QSizeF one = Utilities::labelsize("雅洛", font, QSizeF(300, 1000));
        QVERIFY(one.width() > 0 && one.height() > 0);
        // A narrow constraint wraps onto more lines.
        const QString longText = QString("分享赚钱 ").repeated(20);
        const QSizeF wide = Utilities::labelsize(longText, font, QSizeF(1000, 1000));
        const QSizeF narrow = Utilities::labelsize(longText, font, QSizeF(100, 1000));
        QVERIFY(narrow.height() > wide.height());
        // The width stays within the 100 bound while the height grows.
        QVERIFY(narrow.width() <= 100);
        const QSizeF padded = Utilities::sizeOfString("雅洛", font, 300);
        // sizeOfString must give a height above 16 for a 14-pixel font.
        QVERIFY(padded.height() > 16);
        info.systemVersion = "6.1";
        BundleInfo::setCurrent(info);
        // Below version 7, labelsize returns a zero size and ios7() is false.
        QCOMPARE(Utilities::labelsize("雅洛", font, QSizeF(300, 1000)), QSizeF(0, 0));
        QVERIFY(!Utilities::ios7());
    }

    void systemAndBundle()
    {
        // CmpVersion compares its argument with shortVersion: equal gives 0, and the sign shows
        // which side is higher. "2.1.10" gives 1 because its fifth character, '1', is below '3';
        // the numbers 10 and 3 are never compared.
        BundleInfo info = BundleInfo::current();
        info.shortVersion = "2.1.3";
        info.systemVersion = "8.4";
        BundleInfo::setCurrent(info);
        QVERIFY(Utilities::ios7() && Utilities::ios8());
        QCOMPARE(Utilities::CmpVersion("2.1.3"), 0);
        QCOMPARE(Utilities::CmpVersion("2.1.10"), 1); // character by character
        QCOMPARE(Utilities::CmpVersion("2.2"), -1);
        // deviceString maps a known machine identifier to a name and x86_64 to the simulator text,
        // and returns an unknown identifier unchanged.
        DeviceInfo::setMachineIdentifierForTests("iPhone7,2");
        QCOMPARE(Utilities::deviceString(), QString("iPhone 6"));
        DeviceInfo::setMachineIdentifierForTests("x86_64");
        QCOMPARE(Utilities::deviceString(), QString("Simulator"));
        DeviceInfo::setMachineIdentifierForTests("Pixel9,1");
        QCOMPARE(Utilities::deviceString(), QString("Pixel9,1"));
    }

    void postNotificationDeliversLater()
    {
        QVariantList seen;
        NotificationCenter::defaultCenter()->addObserver("reload_home_list", this,
                                                        [&](const QVariant& o) { seen << o; });
        // The observer is not called inside postNotification: the list is still empty right after
        // the call, and QTRY_COMPARE runs the event loop until the value 7 arrives.
        Utilities::postNotification("reload_home_list", 7);
        QVERIFY(seen.isEmpty());
        QTRY_COMPARE(seen, QVariantList({7}));
    }
};

QTEST_MAIN(UtilitiesTest)
#include "tst_utilities.moc"

// The files that hold state outside the documents: the user defaults (the settings file) and the
// keychain's fallback file. Both are owner-only, written whole, and a write that fails part-way
// (a full disk) keeps the older file.
#include "TestSupport.h"

#include "core/AppPaths.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QtTest>

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariant inFile(const QString& key)
{
    return QSettings(AppPaths::settingsFile(), QSettings::IniFormat).value(key);
}

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther;
const QString kService = QStringLiteral("0123456789.com.example.tests");
const QString kKey = QStringLiteral("device");
} // namespace

class UserDefaultsTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void valuesOutliveTheStore()
    {
        const QDateTime started = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
        {
            UserDefaults& defaults = UserDefaults::standard();
            defaults.setObject(true, "is_login");
            defaults.setObject(QStringLiteral("13800000000"), "phone_number");
            defaults.setObject(started, "start_time");
            defaults.setObject(QStringLiteral("gone"), "token");
            QVERIFY(defaults.synchronize());
            defaults.removeObjectForKey("token");
            QVERIFY(!defaults.contains("token"));
        }
        UserDefaults::reset(); // closing writes the removal
        UserDefaults& reopened = UserDefaults::standard();
        QVERIFY(reopened.boolForKey("is_login"));
        QCOMPARE(reopened.stringForKey("phone_number"), QStringLiteral("13800000000"));
        QCOMPARE(reopened.objectForKey("start_time").toDateTime(), started);
        QVERIFY(!reopened.contains("token"));
        QVERIFY(reopened.stringForKey("token").isNull());
        QCOMPARE(QFile::permissions(AppPaths::settingsFile()) & kOthers, QFileDevice::Permissions());
        QVERIFY(!QFile::exists(AppPaths::settingsFile() + ".new"));
    }

    // A line the settings reader cannot take (an empty key, junk bytes) costs that line only:
    // the rest is read, and the next write puts a whole new file in place, which later launches
    // read in full.
    void aDamagedFileIsReadAsFarAsItGoes_data()
    {
        QTest::addColumn<QByteArray>("damage");
        QTest::newRow("empty key") << QByteArray("=x\n");
        QTest::newRow("junk bytes") << QByteArray("\xff\xfe\x01\x80junk=\x81\x00\x02\n", 14);
        QTest::newRow("junk without a value") << QByteArray("\x8f\x90\xa0\n");
        QTest::newRow("junk section") << QByteArray("[\xff\n");
    }
    void aDamagedFileIsReadAsFarAsItGoes()
    {
        QFETCH(QByteArray, damage);
        UserDefaults::reset();
        QVERIFY(AppPaths::writePrivateFile(AppPaths::settingsFile(),
                                           "[General]\nphone_number=13800000000\n" + damage + "is_login=true\n"));
        {
            UserDefaults& defaults = UserDefaults::standard();
            QCOMPARE(defaults.stringForKey("phone_number"), QStringLiteral("13800000000"));
            defaults.setObject(QStringLiteral("t0ken"), "access_token");
            defaults.setObject(true, "isFirst");
            QVERIFY(defaults.synchronize());
        }
        UserDefaults::reset();
        UserDefaults& reopened = UserDefaults::standard();
        QCOMPARE(reopened.stringForKey("access_token"), QStringLiteral("t0ken"));
        QVERIFY(reopened.boolForKey("isFirst"));
        QCOMPARE(reopened.stringForKey("phone_number"), QStringLiteral("13800000000"));
        reopened.setObject(QStringLiteral("again"), "access_token");
        QVERIFY(reopened.synchronize());
        QCOMPARE(inFile("access_token").toString(), QStringLiteral("again"));
    }

    // Copies written aside by saves that a kill cut off (one may hold the member's token) are
    // removed when the settings open at start; the files themselves stay.
    void asideCopiesGoAtStart()
    {
        UserDefaults::reset();
        const QString documents = AppPaths::documents();
        QVERIFY(AppPaths::writePrivateFile(documents + "/usr.txt", "{}"));
        const QStringList asides{documents + "/usr.txt.a1B2c3", documents + "/token.txt.ZZ9yx0",
                                 AppPaths::settingsFile() + ".new", AppPaths::settingsFile() + ".Ab3dE5"};
        const QStringList kept{documents + "/usr.txt", documents + "/local_menu.text",
                               documents + "/wx_timeline_share_record", documents + "/notes.a1B2c"};
        for (const QString& path : asides + kept)
            QVERIFY(AppPaths::writePrivateFile(path, "{\"token\":\"secret\"}"));
        UserDefaults::standard();
        for (const QString& path : asides)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    void changesReachTheFileOnTheNextTurn()
    {
        UserDefaults::standard().setObject(true, "close_home_alert");
        QVERIFY(!inFile("close_home_alert").isValid());
        flushQueuedDeliveries();
        QCOMPARE(inFile("close_home_alert").toString(), QStringLiteral("true"));
    }

    void aWriteThatFailsPartWayKeepsTheOlderFile_data()
    {
        QTest::addColumn<bool>("settings"); // else the keychain's fallback file
        QTest::newRow("settings") << true;
        QTest::newRow("keychain fallback") << false;
    }
    void aWriteThatFailsPartWayKeepsTheOlderFile()
    {
        QFETCH(bool, settings);
        UserDefaults& defaults = UserDefaults::standard();
        const QString older = QStringLiteral("C56A4180-65AA-42EC-A945-5FD21DEC0538");
        // Larger than the limit below and than a write buffer: part of it reaches the disk before
        // the write fails, which Qt's own commit does not count.
        const QString newer = QString(6000, QLatin1Char('7'));
        auto write = [&](const QString& value) {
            if (!settings)
                return Keychain::writeFallback(kService, kKey, value);
            defaults.setObject(true, "is_login");
            defaults.setObject(value, "phone_number");
            return defaults.synchronize();
        };
        auto stored = [&] {
            return settings ? inFile("phone_number").toString() : Keychain::readFallback(kService, kKey);
        };
        const QString path = settings ? AppPaths::settingsFile() : Keychain::fallbackPath(kService, kKey);
        QVERIFY(write(older));
        const QByteArray before = bytesOf(path);
        bool written = true;
        {
            const FileSizeLimit limit(4096); // the first bytes go out, then the disk is full
            written = write(newer);
        }
        QVERIFY(!written);
        QCOMPARE(bytesOf(path), before);
        QCOMPARE(stored(), older);
        QCOMPARE(QFile::permissions(path) & kOthers, QFileDevice::Permissions());

        // With room again the next write goes through; the settings' change waited for it.
        QVERIFY(settings ? defaults.synchronize() : write(newer));
        QCOMPARE(stored(), newer);
    }
};

QTEST_GUILESS_MAIN(UserDefaultsTest)
#include "tst_userdefaults.moc"

/*
 * Tests the share table that Interface keeps in its own database: where the file lives, inserting
 * ids stamped with the shared clock's time, fetching them back, the id acting as a unique key, and
 * dropping the table along with the one log line a drop writes. Each test starts from
 * AppStateTest's setup with a manual clock installed as Clock's shared instance, so stored dates
 * can be compared exactly.
 */
#include "PlatformFakes.h"
#include "TestSupport.h"

#include "core/Interface.h"
#include "platform/Clock.h"

#include <QFileInfo>
#include <QTest>

class ShareTableTest : public AppStateTest
{
    Q_OBJECT
    std::shared_ptr<ManualClock> clock;

private slots:
    void init()
    {
        AppStateTest::init();
        // The fixed start of 1700000000 seconds UTC becomes the first row's date; after
        // advance(2.5) the second row's date is 1700000002.5.
        clock = std::make_shared<ManualClock>(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
        Clock::setShared(clock);
    }
    void cleanup() { AppStateTest::cleanup(); }

    void pathIsInItsOwnFolder()
    {
        // The folder name is used exactly as it stands, and the folder has to exist once the path
        // has been asked for.
        QCOMPARE(Interface::share_list_path(), env->root() + "/Documents/sahre_list/share_list.db");
        QVERIFY(QFileInfo(env->root() + "/Documents/sahre_list").isDir());
    }

    void addFetchAndRemove()
    {
        // An id with no row gives an empty map, not an error, even before the table exists.
        QCOMPARE(Interface::fetch_share_item_from_db("a1"), QVariantMap());
        QVERIFY(Interface::add_share_id_to_db("a1", 4));
        clock->advance(2.5);
        // An id that carries quotes and SQL text has to be stored and read back unchanged.
        const QString tricky = "x'); DROP TABLE SHARE; --";
        QVERIFY(Interface::add_share_id_to_db(tricky, 2));

        const QVariantMap first = Interface::fetch_share_item_from_db("a1");
        QCOMPARE(first.value("share_id").toString(), QString("a1"));
        // The date is the clock's time at insert, as seconds in a double, not the time of the
        // fetch.
        QCOMPARE(first.value("date").toDouble(), 1700000000.0);
        QCOMPARE(first.value("type").toInt(), 4);
        const QVariantMap second = Interface::fetch_share_item_from_db(tricky);
        QCOMPARE(second.value("share_id").toString(), tricky);
        QCOMPARE(second.value("date").toDouble(), 1700000002.5);

        // The id is the key: a second insert of it fails and says so.
        QVERIFY(!Interface::add_share_id_to_db("a1", 3));
        // The rejected insert leaves the first row's type of 4 untouched.
        QCOMPARE(Interface::fetch_share_item_from_db("a1").value("type").toInt(), 4);

        // Returns true only when there was a table to drop.
        QVERIFY(Interface::remove_share_list_db());
        QCOMPARE(Interface::fetch_share_item_from_db("a1"), QVariantMap());
        // Nothing left to drop.
        QVERIFY(!Interface::remove_share_list_db());
        // The table comes back on the next insert.
        QVERIFY(Interface::add_share_id_to_db("a1", 1));
    }

    void dropLogsItsLine_data()
    {
        QTest::addColumn<bool>("tableExists");
        QTest::addColumn<QString>("line");
        // Each row gives the only message the drop is expected to log, compared word for word.
        QTest::newRow("table dropped") << true << "sucess to create SHARE";
        QTest::newRow("no table to drop") << false << "error to create SHARE";
    }
    void dropLogsItsLine()
    {
        QFETCH(bool, tableExists);
        QFETCH(QString, line);
        if (tableExists)
            QVERIFY(Interface::add_share_id_to_db("a1", 1));
        // Captures the messages logged between its construction and stop().
        LogCapture log;
        Interface::remove_share_list_db();
        log.stop();
        QCOMPARE(log.messages(), QStringList({line}));
    }
};

QTEST_GUILESS_MAIN(ShareTableTest)
#include "tst_sharetable.moc"

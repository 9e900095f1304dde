/*
 * Checks the share manager's limit on Moments shares, where a record file of past share times and
 * a shareLimit setting decide whether canShare allows another share. The fixture's clock is read
 * at init and then advanced by each test, and record times are written as offsets from that start.
 * When canShare allows a share because the window has passed, it also removes the record file, and
 * the kept column checks this. The later tests check that record appends the current time, and
 * that only credited Moments reports of high-price articles add to the record.
 */
#include "ShareFixture.h"

#include <QJsonDocument>

namespace {
// Writes the record document under wx_share_record, with each offset added to start, so that
// entries are absolute clock seconds.
void writeRecord(const QList<double>& offsets, double start)
{
    QJsonArray dates;
    for (double offset : offsets)
        dates.append(start + offset);
    Interface::writeFile(QJsonObject{{"wx_share_record", dates}},
                         QStringLiteral("wx_timeline_share_record"));
}

// The record counts as present when the file can be read at all, whatever it holds.
bool recordExists()
{
    return Interface::readFileFromPath(QStringLiteral("wx_timeline_share_record")).has_value();
}
} // namespace

class MomentsLimitTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    // Clock reading taken at init. Record offsets and the now column are relative to it.
    double start = 0;

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
        start = f->clock->secondsSince1970();
    }
    void cleanup() { f.reset(); }

    void canShare_data()
    {
        QTest::addColumn<QByteArray>("limit"); // JSON of "shareLimit"; "" when absent
        QTest::addColumn<QList<double>>("record"); // seconds after start; empty: no document
        QTest::addColumn<double>("now");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("kept");
        // interval is in minutes, so 10 gives a 600 s window measured from the first recorded
        // share. With shares at 0, 60 and 120 s the window is still full at 600 s and has ended at
        // 601 s, when the record is dropped. Fractions are cut off, so 600.9 is treated as 600.
        const QByteArray three = R"({"times":3,"interval":10})";
        const QList<double> full = {0, 60, 120};
        QTest::newRow("full window, 500 s") << three << full << 500.0 << false << true;
        QTest::newRow("full window over, 601 s") << three << full << 601.0 << true << false;
        QTest::newRow("full, exactly 600 s") << three << full << 600.0 << false << true;
        QTest::newRow("full, 600.9 s counts as 600") << three << full << 600.9 << false << true;
        // Two shares stay under the count of three, so a share is allowed and the record is kept
        // whatever the record's age.
        QTest::newRow("two of three, 2 h old") << three << QList<double>{0, 60} << 7200.0 << true << true;
        QTest::newRow("times as text") << QByteArray(R"({"times":"3","interval":"10"})") << full
                                       << 500.0 << false << true;
        // With no limit set, a share 0.5 s after the last one is refused. A share a whole second
        // later is allowed and clears the record.
        QTest::newRow("no limit, same second") << QByteArray() << QList<double>{0} << 0.5 << false << true;
        QTest::newRow("no limit, next second") << QByteArray() << QList<double>{0} << 1.0 << true << false;
        // Without times, one share fills a 10-minute window: refused at 599 s, allowed at 601 s
        // with the record dropped.
        QTest::newRow("times absent, within interval") << QByteArray(R"({"interval":10})")
                                                       << QList<double>{0} << 599.0 << false << true;
        QTest::newRow("times absent, after interval") << QByteArray(R"({"interval":10})")
                                                      << QList<double>{0} << 601.0 << true << false;
        QTest::newRow("negative times never limits") << QByteArray(R"({"times":-1,"interval":10})")
                                                     << full << 10.0 << true << true;
        QTest::newRow("no record") << three << QList<double>{} << 10.0 << true << false;
    }
    void canShare()
    {
        QFETCH(QByteArray, limit);
        QFETCH(QList<double>, record);
        QFETCH(double, now);
        QFETCH(bool, allowed);
        QFETCH(bool, kept);
        // An empty limit column installs an undefined shareLimit, which is a different case from a
        // limit object that lacks keys.
        f->setShareLimit(limit.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                         : QJsonValue(QJsonDocument::fromJson(limit).object()));
        // An empty record column writes no document at all. An empty array is tested separately.
        if (!record.isEmpty())
            writeRecord(record, start);
        f->clock->advance(now);
        QCOMPARE(ShareManger::manger()->canShare(), allowed);
        QCOMPARE(recordExists(), kept);
    }

    void emptyRecordCountsAsNone()
    {
        // A record document with an empty array is allowed like a missing one, even with times 0.
        f->setShareLimit(QJsonObject{{"times", 0}, {"interval", 10}});
        Interface::writeFile(QJsonObject{{"wx_share_record", QJsonArray()}},
                             QStringLiteral("wx_timeline_share_record"));
        QVERIFY(ShareManger::manger()->canShare());
    }

    void recordAppendsNow()
    {
        ShareManger::manger()->record();
        f->clock->advance(30);
        ShareManger::manger()->record();
        QCOMPARE(ShareFixture::recordedMomentsShares(), (QList<double>{start, start + 30}));
        // The limit is set only after recording, and it allows two shares within a one-minute
        // window, which the two shares 30 s apart fill.
        f->setShareLimit(QJsonObject{{"times", 2}, {"interval", 1}});
        QVERIFY(!ShareManger::manger()->canShare());
        f->clock->advance(31); // 61 s after the first
        QVERIFY(ShareManger::manger()->canShare());
        // Allowing a share after the window also deletes the record.
        QVERIFY(!recordExists());
    }

    // Only credited Moments shares of high-price articles are recorded.
    void creditedShareRecords_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("purpose");
        QTest::addColumn<int>("reportPath");
        QTest::addColumn<int>("highPrice");
        QTest::addColumn<int>("answerCode");
        QTest::addColumn<int>("recorded");
        // Columns are the platform code, purpose, reportPath, isHighPrice, the report answer's
        // code and the number of record entries expected. Only the first row, code 4 with purpose
        // 1, isHighPrice 2 and answer 0, records an entry.
        QTest::newRow("credited") << 4 << 1 << 0 << 2 << 0 << 1;
        QTest::newRow("refused") << 4 << 1 << 0 << 2 << 3 << 0;
        QTest::newRow("chat") << 3 << 1 << 0 << 2 << 0 << 0;
        QTest::newRow("not high price") << 4 << 1 << 0 << 1 << 0 << 0;
        QTest::newRow("image poster") << 4 << 2 << 1 << 2 << 0 << 0;
    }
    void creditedShareRecords()
    {
        QFETCH(int, code);
        QFETCH(int, purpose);
        QFETCH(int, reportPath);
        QFETCH(int, highPrice);
        QFETCH(int, answerCode);
        QFETCH(int, recorded);
        // Every report request gets this envelope, so answerCode decides whether the report was
        // credited.
        f->service->setDefaultAnswer(ScriptedAnswer::envelope(answerCode, "m"));
        ShareObject object;
        object.share_id = "9";
        object.url = "http://a.example.com/9";
        object.purpose = purpose;
        object.reportPath = reportPath;
        object.isHighPrice = highPrice;
        object.report = true;
        ShareManger::manger()->shareWithType(code, object);
        // The test waits for the report request, then for the status HUD to go, then for queued
        // deliveries to run, so any record entry is written before it is counted.
        QVERIFY(f->service->waitForRequests(1));
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        flushQueuedDeliveries();
        QCOMPARE(ShareFixture::recordedMomentsShares().size(), recorded);
    }
};

QTEST_MAIN(MomentsLimitTest)
#include "tst_momentslimit.moc"

// The fetches of the desktop stand-ins (ads, push polling) against a hostile local server: an
// answer that trickles in never holds a fetch past its deadline, and one without a length is cut
// at the cap, counted as it arrives; the connection is closed either way.
#include "HostileServer.h"
#include "TestSupport.h"

#include "platform/LoopbackFetch.h"

#include <QtTest>

namespace {
struct Outcome
{
    int calls = 0;
    LoopbackFetch::Fetched fetched;

    LoopbackFetch::Completion record()
    {
        return [this](const LoopbackFetch::Fetched& f) {
            ++calls;
            fetched = f;
        };
    }
};
} // namespace

class LoopbackFetchTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        LoopbackFetch::setDeadline(0);
        AppStateTest::cleanup();
    }

    void anOrdinaryAnswerIsHandedOn()
    {
        HostileServer server("{\"code\":0}");
        QVERIFY(server.isListening());
        Outcome outcome;
        LoopbackFetch::get(server.url("poll"), 1024, this, outcome.record());
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(outcome.fetched.ok);
        QCOMPARE(outcome.fetched.body, QByteArray("{\"code\":0}"));
    }

    // One byte every few milliseconds: never idle, never done. The whole transfer's deadline
    // ends it, with or without a declared length, and the connection goes.
    void aTricklingAnswerEndsAtTheDeadline_data()
    {
        QTest::addColumn<bool>("lengthless");
        QTest::newRow("with a length") << false;
        QTest::newRow("without a length") << true;
    }
    void aTricklingAnswerEndsAtTheDeadline()
    {
        QFETCH(bool, lengthless);
        HostileServer server;
        server.setLengthless(lengthless);
        LoopbackFetch::setDeadline(200);
        Outcome outcome;
        LoopbackFetch::get(server.url("trickle"), 1024 * 1024, this, outcome.record());
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(!outcome.fetched.ok);
        QVERIFY(outcome.fetched.body.isEmpty());
        QVERIFY(server.bytesSent() > 0);
        QTRY_COMPARE(server.openConnections(), 0);
    }

    // An endless answer without a length, as fast as it is taken: given up at the cap (the
    // push poll's and the ad picture's), with no more read than the cap and a chunk.
    void anEndlessAnswerIsCutAtTheCap_data()
    {
        QTest::addColumn<qint64>("cap");
        QTest::newRow("poll, 256 KiB") << qint64(256 * 1024);
        QTest::newRow("picture, 4 MiB") << qint64(4 * 1024 * 1024);
    }
    void anEndlessAnswerIsCutAtTheCap()
    {
        QFETCH(qint64, cap);
        HostileServer server;
        Outcome outcome;
        LoopbackFetch::get(server.url("flood"), cap, this, outcome.record());
        QTRY_COMPARE(outcome.calls, 1);
        QVERIFY(!outcome.fetched.ok);
        QVERIFY(outcome.fetched.body.isEmpty());
        QVERIFY(outcome.fetched.bytesRead <= cap + 1);
        QTRY_COMPARE(server.openConnections(), 0);
        // What the server got out is what the client took, but for the sockets' buffers (a few
        // MiB at most): far from the hundred MiB an unbounded read reaches.
        QVERIFY2(server.bytesSent() <= cap + 8 * 1024 * 1024, qPrintable(QString::number(server.bytesSent())));
    }
};

QTEST_MAIN(LoopbackFetchTest)
#include "tst_loopbackfetch.moc"

// The road's reading thread (Interface::requestRead): an answer is read away from the main thread
// and handed on there, under the same rules as a handler (context, -126, finished).
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "core/ApiSessionClient.h"
#include "core/Interface.h"
#include "core/UserManger.h"

#include <QNetworkAccessManager>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace {
// Holds the reading thread: a read that waits until the test opens the gate, so the answers
// that come meanwhile wait their turn behind it. A gate dropped by a failing test opens.
struct Gate
{
    std::shared_ptr<QSemaphore> semaphore = std::make_shared<QSemaphore>();
    ~Gate() { open(); }
    void open() { semaphore->release(1000); }

    Interface::OffThreadReader reader() const
    {
        return [semaphore = semaphore](const JsonFields&, const Error&) {
            semaphore->acquire();
            return Interface::Delivery([] {});
        };
    }
};
} // namespace

class InterfaceReadTest : public ServiceDoubleTest
{
    Q_OBJECT

    // Waits until `count` replies have ended (their answers handed to the reading thread).
    bool waitForReplies(QSignalSpy& replies, int count)
    {
        return QTest::qWaitFor([&] { return replies.count() >= count; }, 5000);
    }

private slots:
    // The reader runs off the main thread with the answer's fields; its delivery, then finished,
    // on the main thread. A failure reaches the reader as its error, with no fields.
    void readsOffTheMainThreadAndDeliversOnIt_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("fails");
        QTest::newRow("GET") << int(Interface::Method::GET) << false;
        QTest::newRow("POST") << int(Interface::Method::POST) << false;
        QTest::newRow("GET, HTTP 500") << int(Interface::Method::GET) << true;
    }
    void readsOffTheMainThreadAndDeliversOnIt()
    {
        QFETCH(int, method);
        QFETCH(bool, fails);
        service->setAnswer("api/list", fails ? ScriptedAnswer::httpError(500)
                                             : ScriptedAnswer::envelope(0, {}, QJsonObject{{"n", 7}}));
        QThread* main = QThread::currentThread();
        QThread* readOn = nullptr;
        int readValue = -1;
        Error readError;
        QStringList steps;
        Interface::requestRead(
            "api/list", Interface::Method(method), {{"page", 1}}, this,
            [&](const JsonFields& answer, const Error& error) {
                readOn = QThread::currentThread();
                readValue = answer.fields(u"data").integer(u"n");
                readError = error;
                return Interface::Delivery([&steps, main] {
                    steps << (QThread::currentThread() == main ? "delivered on main" : "delivered elsewhere");
                });
            },
            [&steps] { steps << "finished"; });
        QTRY_COMPARE(steps, (QStringList{"delivered on main", "finished"}));
        QVERIFY(readOn && readOn != main);
        QCOMPARE(readValue, fails ? 0 : 7);
        QCOMPARE(bool(readError), fails);
        QCOMPARE(service->requestsTo("api/list").size(), 1);
    }

    // A GET answered -126 logs the member out and is not read nor delivered; a POST is, after
    // the log-out. finished runs once either way.
    void loginExpired_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("GET") << int(Interface::Method::GET);
        QTest::newRow("POST") << int(Interface::Method::POST);
    }
    void loginExpired()
    {
        QFETCH(int, method);
        const bool get = Interface::Method(method) == Interface::Method::GET;
        UserManger::manger()->setAutoLogin(true);
        service->setAnswer("api/list", ScriptedAnswer::envelope(-126, "登录已过期"));
        int reads = 0;
        QStringList steps;
        Interface::requestRead(
            "api/list", Interface::Method(method), {}, this,
            [&reads, &steps](const JsonFields&, const Error&) {
                ++reads;
                return Interface::Delivery([&steps] {
                    steps << (UserManger::manger()->isAutoLogin() ? "delivered, logged in" : "delivered, logged out");
                });
            },
            [&steps] { steps << "finished"; });
        QTRY_VERIFY(steps.contains("finished"));
        Interface::settleReadsForTests();
        QCOMPARE(steps, get ? QStringList{"finished"} : (QStringList{"delivered, logged out", "finished"}));
        QCOMPARE(reads, get ? 0 : 1);
        QVERIFY(!UserManger::manger()->isAutoLogin());
    }

    // Answers that came while the reading thread was busy are read in the order they came; one
    // whose context went meanwhile is read but runs neither its delivery nor finished.
    void answersWaitTheirTurnAndFollowTheirContext()
    {
        QSignalSpy replies(ApiSessionClient::sharedClient()->networkManager(), &QNetworkAccessManager::finished);
        Gate gate;
        Interface::requestRead("api/hold", Interface::Method::GET, {}, nullptr, gate.reader());
        QVERIFY(waitForReplies(replies, 1));

        service->setAnswer("api/slow", ScriptedAnswer::envelope(0, {}, QJsonObject{{"n", 1}}).delayed(50));
        service->setDefaultAnswer(ScriptedAnswer::envelope(0, {}, QJsonObject{{"n", 2}}));
        auto* screen = new QObject;
        QStringList steps;
        auto send = [&](const QObject* context, const QString& name) {
            Interface::requestRead(
                "api/" + name, Interface::Method::GET, {}, context,
                [&steps, name](const JsonFields& answer, const Error&) {
                    const int n = answer.fields(u"data").integer(u"n");
                    return Interface::Delivery([&steps, name, n] { steps << QStringLiteral("%1 %2").arg(name).arg(n); });
                },
                [&steps, name] { steps << name + " finished"; });
        };
        send(nullptr, "slow");
        send(screen, "gone");
        send(nullptr, "last");
        QVERIFY(waitForReplies(replies, 4));
        QVERIFY(steps.isEmpty()); // all three wait behind the held read
        delete screen;
        gate.open();
        QTRY_COMPARE(steps.size(), 4);
        // The fast answers came first; the slow one last.
        QCOMPARE(steps, (QStringList{"last 2", "last finished", "slow 1", "slow finished"}));
        Interface::settleReadsForTests();
        QCOMPARE(steps.size(), 4);
    }
};

QTEST_MAIN(InterfaceReadTest)
#include "tst_interfaceread.moc"

#include "PlatformFakes.h"
#include "TestSupport.h"

#include "platform/Clock.h"

#include <QtTest>

#include <memory>

class TestClock : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // The system clock's delays run on the loop and are dropped with their context.
    void systemDelaysFollowTheirContext()
    {
        QStringList ran;
        auto gone = std::make_unique<QObject>();
        QObject kept;
        Clock::shared()->after(0, gone.get(), [&] { ran << "gone"; });
        Clock::shared()->after(0, &kept, [&] { ran << "kept"; });
        gone.reset();
        QTRY_COMPARE(ran, QStringList{"kept"});
    }

    // Delays run in the order they fall due, each seeing its own due time as "now"; what a delay
    // asks for runs in the same advance when it falls due within it.
    void manualDelaysRunInDueOrder()
    {
        auto clock = ManualClock::install();
        const QDateTime start = clock->now();
        QStringList ran;
        QObject context;
        auto note = [&](const QString& name) {
            return [&, name] { ran << QStringLiteral("%1@%2").arg(name).arg(start.msecsTo(clock->now())); };
        };
        Clock::shared()->after(500, &context, note("b"));
        Clock::shared()->after(200, &context, [&, note] {
            note("a")();
            Clock::shared()->after(100, &context, note("a2"));
            Clock::shared()->after(400, &context, note("late"));
        });
        Clock::shared()->after(500, &context, note("c"));
        {
            QObject dropped;
            Clock::shared()->after(50, &dropped, note("dropped"));
        }
        QCOMPARE(clock->waiting(), (QList<int>{50, 200, 500, 500}));
        clock->advance(0.5);
        QCOMPARE(ran, (QStringList{"a@200", "a2@300", "b@500", "c@500"}));
        QCOMPARE(start.msecsTo(clock->now()), 500);
        QCOMPARE(clock->waiting(), QList<int>{400});
    }

    // A ClockDelay keeps one step waiting: a new start replaces it, stop drops it.
    void clockDelayKeepsOneStep()
    {
        auto clock = ManualClock::install();
        QObject owner;
        int fired = 0;
        ClockDelay delay(&owner, [&] { ++fired; });
        delay.start(1000);
        clock->advance(0.6);
        delay.start(1000); // restarted: due 1 s from now
        clock->advance(0.6);
        QCOMPARE(fired, 0);
        QVERIFY(delay.isActive());
        clock->advance(0.4);
        QCOMPARE(fired, 1);
        QVERIFY(!delay.isActive());
        delay.start(100);
        delay.stop();
        clock->advance(1.0);
        QCOMPARE(fired, 1);
    }
};

QTEST_GUILESS_MAIN(TestClock)

#include "tst_clock.moc"

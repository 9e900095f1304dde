#pragma once

// Fault drills: the faults every screen that sends a request is taken through against the
// service double. A screen family's drill is one table-driven test: its _data slot calls
// FaultDrill::addRows(), its test arms the row's fault on the paths of the flow with
// FaultDrill::Arm (undone when it goes) and states what holds after every fault: no spinner or
// refresh header left running, a clear message, nothing cached lost.
//
// To drill another screen family (member pages, profile, image tab), copy one tst_drill_*.cpp:
// keep addRows() and Arm, change the flow and the family's checks.

#include "ServiceDouble.h"
#include "core/ApiSessionClient.h"

#include <QTest>

#include <csignal>
#include <sys/resource.h>

enum class Fault {
    NoAnswer,           // the connection is closed without an answer
    TimeOut,            // the service stays silent past the request's deadline
    Http500,            // an HTTP error page
    NotJson,            // a 200 answer that is no JSON (a proxy's or a maintenance page)
    LoggedOutMidFlow,   // "code" -126: the login expired between two steps of the flow
    DocumentWriteFails, // a good answer, but no document can be written (a full disk)
};
Q_DECLARE_METATYPE(Fault)

namespace FaultDrill {

inline void addRows()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("no answer") << Fault::NoAnswer;
    QTest::newRow("time-out") << Fault::TimeOut;
    QTest::newRow("HTTP 500") << Fault::Http500;
    QTest::newRow("not JSON") << Fault::NotJson;
    QTest::newRow("-126 mid-flow") << Fault::LoggedOutMidFlow;
    QTest::newRow("document write fails") << Fault::DocumentWriteFails;
}

// The answer the double gives a path under the fault (`good` is the flow's good answer, kept
// for the document write failure).
inline ScriptedAnswer answerFor(Fault fault, const ScriptedAnswer& good)
{
    switch (fault) {
    case Fault::NoAnswer: return ScriptedAnswer::droppedConnection();
    case Fault::TimeOut: return ScriptedAnswer::silent();
    case Fault::Http500: return ScriptedAnswer::raw("<html>500 Internal Server Error</html>", "text/html", 500);
    case Fault::NotJson: return ScriptedAnswer::raw("<html>系统维护中</html>", "text/html", 200);
    case Fault::LoggedOutMidFlow:
        return ScriptedAnswer::envelope(-126, QStringLiteral("登录已过期，请重新登录"));
    case Fault::DocumentWriteFails: return good;
    }
    return good;
}

// Arms a fault on the given paths for as long as it lives. The time-out uses a short request
// deadline (nothing here waits on it by the clock: the road's own timer ends the request); the
// document write failure limits the size of files the process may write to zero, as a full
// disk would (this holds for root as well), and restores the limit when the flow is over.
class Arm
{
public:
    Arm(ServiceDouble& service, Fault fault, const QStringList& paths, const ScriptedAnswer& good)
        : m_fault(fault), m_deadline(ApiSessionClient::sharedClient()->timeout())
    {
        for (const QString& path : paths)
            service.setAnswer(path, answerFor(fault, good));
        if (fault == Fault::TimeOut)
            ApiSessionClient::sharedClient()->setTimeout(300);
        if (fault == Fault::DocumentWriteFails)
            failWrites(true);
    }
    ~Arm() { endWriteFailure(); ApiSessionClient::sharedClient()->setTimeout(m_deadline); }

    // The flow is over: documents can be written again (checks that write run after this).
    void endWriteFailure()
    {
        if (m_fault == Fault::DocumentWriteFails && m_failing)
            failWrites(false);
    }

private:
    void failWrites(bool fail)
    {
        static rlimit saved{};
        if (fail) {
            getrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit none = saved;
            none.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &none);
        } else {
            setrlimit(RLIMIT_FSIZE, &saved);
        }
        m_failing = fail;
    }

    Fault m_fault;
    int m_deadline;
    bool m_failing = false;
};

} // namespace FaultDrill

namespace FaultDrill {
// A message a member can read: not empty, and in Chinese like every text of the app.
inline bool isClearMessage(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}
} // namespace FaultDrill

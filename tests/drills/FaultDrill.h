#pragma once

// Fault drills: the faults every screen that sends a request is taken through against the
// service double. A screen family's drill is one table-driven test: its _data slot calls
// FaultDrill::addRows(), its test arms the row's fault on the paths of the flow with
// FaultDrill::Arm (undone when it goes) and states what holds after every fault: no spinner or
// refresh header left running, a clear message, nothing cached lost.
//
// To drill another screen family, copy one tst_drill_*.cpp: keep addRows() and Arm, change the
// flow and the family's checks.

#include "Recorded.h"
#include "TestSupport.h"
#include "ServiceDouble.h"
#include "core/ApiSessionClient.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "ui/ImageLoader.h"
#include "ui/StatusHud.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>
#include <optional>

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

// Every fault with its row name.
inline QList<std::pair<const char*, Fault>> faults()
{
    return {{"no answer", Fault::NoAnswer},
            {"time-out", Fault::TimeOut},
            {"HTTP 500", Fault::Http500},
            {"not JSON", Fault::NotJson},
            {"-126 mid-flow", Fault::LoggedOutMidFlow},
            {"document write fails", Fault::DocumentWriteFails}};
}

inline void addRows()
{
    QTest::addColumn<Fault>("fault");
    for (const auto& [name, fault] : faults())
        QTest::newRow(name) << fault;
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
// deadline, for the road and for image downloads (nothing here waits on it by the clock: the
// request's own timer ends it); the
// document write failure limits the size of files the process may write to zero, as a full
// disk would (this holds for root as well), and restores the limit when the flow is over.
class Arm
{
public:
    Arm(ServiceDouble& service, Fault fault, const QStringList& paths, const ScriptedAnswer& good)
        : Arm(service, fault, goodForAll(paths, good))
    {
    }
    // A flow whose paths have different good answers (a picture and a report).
    Arm(ServiceDouble& service, Fault fault, const QMap<QString, ScriptedAnswer>& goods)
        : m_fault(fault)
        , m_deadline(ApiSessionClient::sharedClient()->timeout())
        , m_imageDeadline(ImageLoader::deadline())
    {
        for (auto it = goods.begin(); it != goods.end(); ++it)
            service.setAnswer(it.key(), answerFor(fault, it.value()));
        if (fault == Fault::TimeOut) {
            ApiSessionClient::sharedClient()->setTimeout(300);
            ImageLoader::setDeadline(300);
        }
        if (fault == Fault::DocumentWriteFails)
            m_fileLimit.emplace(0);
    }
    ~Arm()
    {
        endWriteFailure();
        ApiSessionClient::sharedClient()->setTimeout(m_deadline);
        ImageLoader::setDeadline(m_imageDeadline);
    }

    // The flow is over: documents can be written again (checks that write run after this).
    void endWriteFailure()
    {
        m_fileLimit.reset();
    }

private:
    static QMap<QString, ScriptedAnswer> goodForAll(const QStringList& paths, const ScriptedAnswer& good)
    {
        QMap<QString, ScriptedAnswer> goods;
        for (const QString& path : paths)
            goods.insert(path, good);
        return goods;
    }

    Fault m_fault;
    int m_deadline;
    int m_imageDeadline;
    std::optional<FileSizeLimit> m_fileLimit;
};

// A message a member can read: not empty, and in Chinese like every text of the app.
inline bool isClearMessage(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

// The status HUD is left spinning.
inline bool spinnerLeft()
{
    const StatusHud* hud = StatusHud::shared();
    return hud->isActive() && hud->kind() == StatusHud::Spinner;
}

// Every text the app has shown since the record was started: toasts and the status HUD's
// error and info texts, oldest first.
inline QStringList said()
{
    QStringList texts = Recorded::toasts();
    for (const QString& event : Recorded::hud()) {
        for (const char* kind : {"error:", "info:"}) {
            if (event.startsWith(QLatin1String(kind)))
                texts.append(event.mid(int(qstrlen(kind))));
        }
    }
    return texts;
}

// Some text shown since the record was started is a clear message.
inline bool saidClearly()
{
    const QStringList texts = said();
    return std::any_of(texts.begin(), texts.end(), [](const QString& text) { return isClearMessage(text); });
}

// After a fault: what went wrong was said clearly, or, for -126, the member was logged out
// (the login screen is the message then).
inline void checkSaid(Fault fault)
{
    if (fault == Fault::LoggedOutMidFlow && !UserManger::manger()->isAutoLogin())
        return;
    QVERIFY2(saidClearly(), qPrintable(said().join(QStringLiteral(" | "))));
}

// A stored document's bytes as they are on disk (empty when it is missing).
inline QByteArray documentBytes(const QString& name)
{
    QFile file(Interface::documentsPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the event loop until `count` requests to `path` have come; false after five seconds.
inline bool waitForRequestsTo(const ServiceDouble& service, const QString& path, int count = 1)
{
    return QTest::qWaitFor([&] { return service.requestsTo(path).size() >= count; });
}

// Runs the event loop until no request of the service client and no image download is left
// running (one whose end shows nothing has ended then), and the deliveries queued by their ends
// have run; false if one is still running after five seconds.
inline bool waitForNetworkIdle()
{
    const auto idle = [] {
        return ApiSessionClient::sharedClient()->findChildren<QNetworkReply*>().isEmpty()
               && QCoreApplication::instance()->findChildren<QNetworkReply*>().isEmpty();
    };
    // A queued delivery may send the next request of the flow (a reload after an answer).
    for (int round = 0; round < 5; ++round) {
        if (!QTest::qWaitFor(idle))
            return false;
        flushQueuedDeliveries();
        if (idle())
            return true;
    }
    return false;
}
} // namespace FaultDrill

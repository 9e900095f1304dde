#pragma once

#include <QBasicTimer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <vector>

class QNetworkReply;

// What an answer from the network may cost, shared by the service road, the desktop stand-ins'
// fetches and the image network: a size cap counted as the bytes arrive, and a deadline for the
// whole transfer (Qt's own transfer time-out is an idle timer: an answer that trickles in a
// byte at a time never trips it).

// The body of an answer, read as it arrives (on readyRead) and kept up to a cap. A declared
// Content-Length above the cap is refused with the first bytes, before the body is waited for;
// otherwise no more than cap + 1 bytes are ever taken from the reply, whatever it holds.
class CappedBody
{
public:
    explicit CappedBody(qint64 cap) : m_cap(cap) {}

    // Takes what the reply has brought; false once the answer is known to pass the cap.
    bool readFrom(QNetworkReply* reply);
    bool tooLarge() const { return m_tooLarge; }
    const QByteArray& bytes() const { return m_bytes; }
    qint64 cap() const { return m_cap; }

private:
    qint64 m_cap;
    QByteArray m_bytes;
    bool m_tooLarge = false;
};

// Whether a reply's headers declare a body longer than `cap`.
bool declaresMoreThan(const QNetworkReply* reply, qint64 cap);

// The deadlines of the transfers in flight on one thread, under one timer armed for the
// earliest of them (or earlier) rather than a timer for each. A transfer that finishes, or
// whose reply is destroyed, before it is due leaves the watch.
class DeadlineWatch : public QObject
{
public:
    explicit DeadlineWatch(QObject* parent = nullptr);

    // Runs `due` (which ends the transfer, say by aborting the reply) once `ms` milliseconds
    // have passed, unless the reply finished first.
    void watch(QNetworkReply* reply, int ms, std::function<void()> due);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Entry
    {
        const QNetworkReply* reply;
        qint64 dueAt;
        std::function<void()> due;
    };
    void drop(const QNetworkReply* reply);
    void arm(qint64 dueAt);

    std::vector<Entry> m_entries;
    QElapsedTimer m_clock;
    QBasicTimer m_timer;
    qint64 m_armedFor = 0;
};

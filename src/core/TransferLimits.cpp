#include "core/TransferLimits.h"

#include <QNetworkReply>
#include <QTimerEvent>

#include <algorithm>

bool declaresMoreThan(const QNetworkReply* reply, qint64 cap)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && length.toLongLong() > cap;
}

bool CappedBody::readFrom(QNetworkReply* reply)
{
    if (m_tooLarge)
        return false;
    if (m_bytes.isNull() && declaresMoreThan(reply, m_cap)) {
        m_tooLarge = true;
        return false;
    }
    // One byte past the cap tells enough: the rest stays unread until the reply goes.
    m_bytes += reply->read(m_cap + 1 - m_bytes.size());
    if (m_bytes.isNull())
        m_bytes = QByteArray(""); // read from now on, even when nothing came yet
    m_tooLarge = m_bytes.size() > m_cap;
    return !m_tooLarge;
}

DeadlineWatch::DeadlineWatch(QObject* parent) : QObject(parent)
{
    m_clock.start();
}

void DeadlineWatch::watch(QNetworkReply* reply, int ms, std::function<void()> due)
{
    const qint64 dueAt = m_clock.elapsed() + ms;
    m_entries.push_back({reply, dueAt, std::move(due)});
    connect(reply, &QNetworkReply::finished, this, [this, reply] { drop(reply); });
    connect(reply, &QObject::destroyed, this, [this, reply] { drop(reply); });
    arm(dueAt);
}

void DeadlineWatch::drop(const QNetworkReply* reply)
{
    for (auto& entry : m_entries) {
        if (entry.reply == reply) {
            entry = std::move(m_entries.back());
            m_entries.pop_back();
            return;
        }
    }
}

void DeadlineWatch::arm(qint64 dueAt)
{
    // A timer armed for no later serves this deadline too: when it fires, it looks again. So
    // transfers started one after another under the same deadline arm it once.
    if (m_timer.isActive() && m_armedFor <= dueAt)
        return;
    m_armedFor = dueAt;
    m_timer.start(int(std::max<qint64>(0, dueAt - m_clock.elapsed())), this);
}

void DeadlineWatch::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_timer.stop();
    const qint64 now = m_clock.elapsed();
    std::vector<Entry> due;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->dueAt <= now) {
            due.push_back(std::move(*it));
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    // Ending a transfer runs its completion, which may start (and watch) another.
    for (const Entry& entry : due)
        entry.due();
    if (!m_entries.empty()) {
        qint64 earliest = m_entries.front().dueAt;
        for (const Entry& entry : m_entries)
            earliest = std::min(earliest, entry.dueAt);
        arm(earliest);
    }
}

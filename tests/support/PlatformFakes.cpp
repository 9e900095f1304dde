/*
 * Implements the recording fakes. Most answers are deferred with zero-delay single-shot timers, so
 * callbacks run on a later event loop turn as platform answers would. ManualClock instead keeps
 * its delays sorted by due time and runs them only when a test calls advance.
 */
#include "PlatformFakes.h"

#include <QTimer>

#include <algorithm>
#include <utility>

void RecordingImagePicker::requestVideoAccess(std::function<void(bool)> answer)
{
    // The answer is fixed when access is requested. The timer is bound to the picker, so no answer
    // comes if the picker is destroyed first.
    const bool granted = videoGranted;
    QTimer::singleShot(0, this, [answer = std::move(answer), granted] { answer(granted); });
}

bool RecordingPushService::answerAlias(int rescode, const QSet<QString>& tags)
{
    if (aliasRequests.isEmpty())
        return false;
    // Requests are answered oldest first.
    const AliasRequest request = aliasRequests.takeFirst();
    if (request.callback)
        request.callback(rescode, tags, request.alias);
    return true;
}

void FakeSystemShareSheet::present(const QVariantList& items, const QStringList& excludedTypes,
                                   Completion completion)
{
    presented.append(items);
    excluded.append(excludedTypes);
    // With no scripted answer, the completion is never called.
    if (!answer)
        return;
    const Answer scripted = *answer;
    QTimer::singleShot(0, [scripted, completion] {
        completion(scripted.activityType, scripted.completed);
    });
}

void RecordingPhotoAlbum::save(const QImage& image, Completion completion)
{
    saved.append(image);
    if (hold)
        m_held.append(std::move(completion));
    else if (completion)
        QTimer::singleShot(0, [completion = std::move(completion), error = error] { completion(error); });
}

void RecordingPhotoAlbum::answerHeld()
{
    // The list is emptied before any completion runs, so a completion that saves again queues for
    // a later answerHeld.
    const QList<Completion> held = std::exchange(m_held, {});
    for (const Completion& completion : held) {
        if (completion)
            completion(error);
    }
}

std::shared_ptr<ManualClock> ManualClock::install()
{
    auto clock = std::make_shared<ManualClock>();
    Clock::setShared(clock);
    return clock;
}

void ManualClock::after(int ms, QObject* context, Task task)
{
    // A negative delay falls due now but keeps its asked value for waiting(). bound separates "no
    // context", which always runs, from a context that was destroyed, which is skipped.
    Delay delay{m_now.addMSecs(std::max(ms, 0)), ms, context, context != nullptr, std::move(task)};
    // Kept in due order; delays due at the same time run in the order they were asked for.
    auto later = std::upper_bound(m_delays.begin(), m_delays.end(), delay.due,
                                  [](const QDateTime& due, const Delay& d) { return due < d.due; });
    m_delays.insert(later, std::move(delay));
}

void ManualClock::advance(double seconds)
{
    // For example, advance(1.5) targets now + 1500 ms. Delays scheduled by a task and due within
    // that span are picked up by the same loop.
    const QDateTime target = m_now.addMSecs(qint64(seconds * 1000.0));
    while (!m_delays.isEmpty() && m_delays.first().due <= target) {
        Delay delay = m_delays.takeFirst();
        // Each task sees now() equal to its own due time.
        m_now = delay.due;
        if (!delay.bound || delay.context)
            delay.task();
    }
    // Time ends at the target even when no delay fell due.
    m_now = target;
}

QList<int> ManualClock::waiting() const
{
    QList<int> list;
    for (const Delay& delay : m_delays)
        list.append(delay.ms);
    return list;
}

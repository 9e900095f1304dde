/*
 * Keeps one flat list of observers, each holding a name, a context object, a handler and a unique
 * id. post() defers delivery through a zero-delay timer on this object, and postNow() delivers at
 * once, then emits delivered. The single centre is created on first use and never deleted.
 */
#include "core/NotificationCenter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

NotificationCenter* NotificationCenter::defaultCenter()
{
    static NotificationCenter* center = new NotificationCenter;
    return center;
}

void NotificationCenter::addObserver(const QString& name, QObject* context, Handler handler)
{
    const quint64 id = m_nextId++;
    m_observers.append({name, context, std::move(handler), id});
    // The lambda captures the id rather than a position, because earlier removals shift the list.
    connect(context, &QObject::destroyed, this, [this, id] {
        m_observers.removeIf([id](const Observer& o) { return o.id == id; });
    });
}

void NotificationCenter::removeObserver(QObject* context)
{
    m_observers.removeIf([context](const Observer& o) { return o.context == context; });
}

void NotificationCenter::removeObserver(QObject* context, const QString& name)
{
    m_observers.removeIf(
        [&](const Observer& o) { return o.context == context && o.name == name; });
}

void NotificationCenter::post(const QString& name, const QVariant& object)
{
    // name and object are captured by value, so they outlive the caller's arguments until the
    // timer fires.
    QTimer::singleShot(0, this, [this, name, object] { postNow(name, object); });
}

void NotificationCenter::postNow(const QString& name, const QVariant& object)
{
    // Copy first: a handler may add or remove observers while we deliver.
    QList<quint64> ids;
    for (const Observer& o : std::as_const(m_observers)) {
        if (o.name == name)
            ids.append(o.id);
    }
    // Each id is looked up again, so an observer removed by an earlier handler in this delivery is
    // skipped.
    for (quint64 id : ids) {
        auto it = std::find_if(m_observers.cbegin(), m_observers.cend(),
                               [id](const Observer& o) { return o.id == id; });
        if (it == m_observers.cend())
            continue;
        // The handler is copied first, because calling it may remove its own entry and leave the
        // iterator dangling.
        Handler handler = it->handler;
        handler(object);
    }
    emit delivered(name, object);
}

void NotificationCenter::reset()
{
    m_observers.clear();
}

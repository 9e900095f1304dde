#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The app-wide named notifications ("login_failed", "js_bridge", "reload_home_list", ...).
// post() delivers on a later turn of the main loop, never inside the posting call;
// postNow() delivers before it returns (only "sortBtnClick" uses it).
// Observers register with a context object and are dropped when that object dies.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const QVariant& object)>;

    static NotificationCenter* defaultCenter();

    void addObserver(const QString& name, QObject* context, Handler handler);
    void removeObserver(QObject* context);
    void removeObserver(QObject* context, const QString& name);

    void post(const QString& name, const QVariant& object = {});
    void postNow(const QString& name, const QVariant& object = {});

    // Forgets every observer; tests start from a clean centre.
    void reset();

signals:
    // Every delivered notification, for tests and diagnostics.
    void delivered(const QString& name, const QVariant& object);

private:
    struct Observer
    {
        QString name;
        QObject* context;
        Handler handler;
        quint64 id;
    };
    QList<Observer> m_observers;
    quint64 m_nextId = 1;
};

#pragma once

#include "model/Task.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The badge at the right of a mission row: the reward, a state word, or the count-down of a
// mission in progress ("进行中" over the time left, one tick a second).
class TaskPriceView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its row.")
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
    Q_PROPERTY(bool showsReward READ showsReward NOTIFY changed FINAL)
    Q_PROPERTY(QString award READ award NOTIFY changed FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY changed FINAL)
public:
    explicit TaskPriceView(QObject* parent = nullptr);

    // Shows a mission: stops any count-down, then by its status the state word, the count-down
    // (status 1, which starts the 1 s timer) or the reward.
    void update(const Task& task);
    // One count-down tick: the mission's time left goes down by one second.
    void refreshTime();
    // Seconds as "1天0时0分0秒", "1时0分0秒", "1分0秒" or "59秒"; empty for a negative number.
    static QString time(qint64 seconds);

    QString text() const { return m_text; }
    bool showsReward() const { return m_showsReward; }
    QString award() const { return m_task.award; }
    QColor background() const { return m_background; }
    const Task& task() const { return m_task; }
    bool counting() const { return m_timer.isActive(); }

signals:
    void changed();

private:
    Task m_task;
    QString m_text;
    bool m_showsReward = false;
    QColor m_background = QColor(87, 168, 249);
    QTimer m_timer;
};

// The colours of a mission row by the mission's status: live ones (0 to 2) in their colours,
// finished ones (3 to 5) grey; any other status leaves the row as it was (nullopt).
struct TaskCellColors
{
    QColor name;
    QColor tag;
    QColor surplus;
    QColor description;
};
std::optional<TaskCellColors> taskCellColors(int status);
// "剩%ld份": the shares left of a mission.
QString taskSurplusText(const Task& task);

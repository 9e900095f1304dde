/*
 * Drives the badge at the right of a mission row. update() picks the colour, the reward flag and
 * the text from the status; for status 1 it also starts a one-second timer whose ticks run
 * refreshTime(), which counts the stored time down and formats it again. Every change emits
 * changed(), so QML reads all four properties again. The free helpers below give a row's colours
 * and its shares-left text.
 */
#include "task/TaskPriceView.h"

namespace {
const QColor kBlue(87, 168, 249);
const QColor kRed(223, 52, 53);
const QColor kLightGrey = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);

// The count-down label is the state word with time() on the next line; a negative time gives the
// word over an empty line.
QString inProgress(qint64 seconds)
{
    return QStringLiteral("进行中\n%1").arg(TaskPriceView::time(seconds));
}
} // namespace

TaskPriceView::TaskPriceView(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TaskPriceView::refreshTime);
}

// Remainder arithmetic splits the seconds, e.g. 90061 gives 1 d, 1 h, 1 m, 1 s, so "1天1时1分1秒";
// smaller units still show when zero, e.g. 3600 gives "1时0分0秒".
QString TaskPriceView::time(qint64 s)
{
    if (s < 0)
        return {};
    const qint64 d = s / 86400, h = (s % 86400) / 3600, m = (s % 3600) / 60, sec = s % 60;
    if (s >= 86400)
        return QStringLiteral("%1天%2时%3分%4秒").arg(d).arg(h).arg(m).arg(sec);
    if (s < 60)
        return QStringLiteral("%1秒").arg(sec);
    if (s < 3600)
        return QStringLiteral("%1分%2秒").arg(m).arg(sec);
    return QStringLiteral("%1时%2分%3秒").arg(h).arg(m).arg(sec);
}

void TaskPriceView::update(const Task& task)
{
    m_task = task;
    // Stopping first keeps a row reused for another mission from ticking the old count-down on.
    m_timer.stop();
    switch (task.status) {
    case 0:
        m_background = kBlue;
        m_showsReward = false;
        m_text = QStringLiteral("审核中");
        break;
    case 1:
        m_background = kBlue;
        m_showsReward = false;
        // A negative time left gives an empty text here, but the timer still starts.
        m_text = task.joinExpireTime < 0 ? QString() : inProgress(task.joinExpireTime);
        m_timer.start();
        break;
    case 2:
        m_background = kRed;
        m_showsReward = true;
        // The text is left as it was; with showsReward set, the view shows the award.
        break;
    case 3:
    case 4:
    case 5:
        m_background = kLightGrey;
        m_showsReward = true;
        break;
    // An unknown status keeps the previous colour and flag, yet the task is still stored and
    // changed() still fires.
    default:
        break;
    }
    emit changed();
}

void TaskPriceView::refreshTime()
{
    // Only the stored copy counts down; the caller's Task keeps its value.
    m_task.joinExpireTime -= 1;
    m_text = inProgress(m_task.joinExpireTime);
    emit changed();
}

std::optional<TaskCellColors> taskCellColors(int status)
{
    if (status >= 0 && status <= 2) {
        const QColor text(74, 74, 74);
        return TaskCellColors{text, QColor(108, 210, 40), text, kRed};
    }
    if (status >= 3 && status <= 5)
        return TaskCellColors{kLightGrey, kLightGrey, kLightGrey, kLightGrey};
    return std::nullopt;
}

QString taskSurplusText(const Task& task)
{
    // num is widened to 64 bits before joinNum is taken off, e.g. 10 shares with 3 joined gives
    // "剩7份".
    return QStringLiteral("剩%1份").arg(qint64(task.num) - task.joinNum);
}

/*
 * Stores a row's task, takes the colours for its status, notifies the view, then updates the price
 * view.
 */
#include "task/TaskCell.h"

TaskCell::TaskCell(QObject* parent) : QObject(parent) {}

void TaskCell::update(const Task& task)
{
    m_task = task;
    if (const auto colors = taskCellColors(task.status))
        m_colors = *colors;
    emit changed();
    m_price.update(task);
}

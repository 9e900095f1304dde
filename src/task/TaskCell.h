/*
 * Presents one mission row to QML. Each property reads straight from the stored task or colours,
 * and one changed signal covers them all. update() replaces the task, picks colours from the
 * task's status where taskCellColors gives some, and passes the task on to the embedded price
 * view.
 */
#pragma once

#include "task/TaskPriceView.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One mission row: cover, name, type tag, shares left, description and the badge.
class TaskCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mission list.")
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString tagName READ tagName NOTIFY changed FINAL)
    Q_PROPERTY(QString surplus READ surplus NOTIFY changed FINAL)
    Q_PROPERTY(QString descri READ descri NOTIFY changed FINAL)
    Q_PROPERTY(QColor nameColor READ nameColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor tagColor READ tagColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor surplusColor READ surplusColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed FINAL)
    Q_PROPERTY(TaskPriceView* priceLabel READ priceLabel CONSTANT FINAL)
public:
    explicit TaskCell(QObject* parent = nullptr);
    void update(const Task& task);

    // The list reads the row's task from here to build the address of the page opened on a tap.
    const Task& task() const { return m_task; }
    QString avatar() const { return m_task.avatar; }
    QString name() const { return m_task.title; }
    QString tagName() const { return m_task.typeName; }
    // Computed from the task at each read, not stored.
    QString surplus() const { return taskSurplusText(m_task); }
    QString descri() const { return m_task.descri; }
    QColor nameColor() const { return m_colors.name; }
    QColor tagColor() const { return m_colors.tag; }
    QColor surplusColor() const { return m_colors.surplus; }
    QColor descriptionColor() const { return m_colors.description; }
    // The price view is a member, so it lives exactly as long as the cell and the pointer never
    // changes, hence CONSTANT.
    TaskPriceView* priceLabel() { return &m_price; }

signals:
    // Emitted before the price view is updated, for every property at once.
    void changed();

private:
    Task m_task;
    // The starting colours. A status with no colour entry keeps whatever colours the row had last.
    TaskCellColors m_colors{QColor(74, 74, 74), QColor(Qt::green), QColor(74, 74, 74), QColor(223, 52, 53)};
    TaskPriceView m_price;
};

#pragma once

#include "core/Error.h"
#include "model/TaskGroup.h"
#include "task/TaskCell.h"
#include "ui/BaseViewController.h"

#include <QList>
#include <QQmlListProperty>
#include <QVariantList>

// One section of the mission list: a group of missions under its title, with the right-hand
// text in parts (the figure red, the words black).
class TaskSection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mission list.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    // The parts as {"text": ..., "red": bool}, in order.
    Q_PROPERTY(QVariantList rightParts READ rightParts CONSTANT FINAL)
    Q_PROPERTY(QQmlListProperty<TaskCell> cells READ cellList CONSTANT FINAL)
public:
    TaskSection(int type, const QString& title, const QVariantList& rightParts, QObject* parent);
    int type() const { return m_type; }
    QString title() const { return m_title; }
    QVariantList rightParts() const { return m_rightParts; }
    QString rightText() const;
    QList<TaskCell*> cells() const { return m_cells; }
    QQmlListProperty<TaskCell> cellList();
    void addTask(const Task& task);

private:
    int m_type;
    QString m_title;
    QVariantList m_rightParts;
    QList<TaskCell*> m_cells;
};

// A native list of the member's missions by state ("api/mission/getMissionList"), with the
// count-down of missions in progress. Nothing in the app opens it: the task tab shows the
// mission web page instead.
class TaskListViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QQmlListProperty<TaskSection> sections READ sectionList NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool emptyShown READ emptyShown NOTIFY sectionsChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
public:
    static constexpr double rowHeight = 90;
    static constexpr double headerHeight = 30;

    explicit TaskListViewController(QObject* parent = nullptr);
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/task/TaskListView.qml")); }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Sends the list request.
    Q_INVOKABLE void loadNew();
    // Begins the header's refresh (which loads).
    void reload(const QVariant& sender);
    // A row tapped: the mission's page on the configured mission URL.
    Q_INVOKABLE void rowTapped(int section, int row);

    QList<TaskSection*> sections() const { return m_sections; }
    QQmlListProperty<TaskSection> sectionList();
    bool emptyShown() const { return m_sections.isEmpty(); }
    bool refreshing() const { return m_refreshing; }
    const TaskGroup& group() const { return m_group; }

    // The right-hand text of a section of that type (the figure red).
    static QVariantList rightParts(const TaskGroup& group, int type, int count);
    // The mission page of one mission: "%@?id=%@#%@" (mission URL, mission id, token); the
    // token goes only to the service's own hosts.
    static QString missionAddress(const Task& task);

signals:
    void sectionsChanged();
    void refreshingChanged();

private:
    void handleAnswer(const QJsonValue& answer, const Error& error);
    void setRefreshing(bool refreshing);

    TaskGroup m_group;
    QList<TaskSection*> m_sections;
    bool m_refreshing = false;
};

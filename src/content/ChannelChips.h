#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class BYListItem;
class ChannelChip;

// The channel pills the editor's grid draws: one row, with its chip (role "item"), for each
// channel near the shown part of the grid, in the order the channels were made. The grid tells
// it which channels those are (show()); a row that stays keeps its chip, so the pill drawing it
// stays too (a pill being dragged is never dropped in the middle of the drag).
class ChannelChips : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The channel chips are made by the channel grid")
public:
    enum Role { ItemRole = Qt::UserRole + 1 };

    explicit ChannelChips(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows these items (in the order they were made): rows of items no longer wanted go, with
    // their chips; rows for the new ones come, each with a new chip.
    void show(const QList<BYListItem*>& items);
    // Drops every row at once.
    void clear();
    ChannelChip* chipAt(int row) const { return m_rows.at(row); }

private:
    void insertRow(int row, BYListItem* item);
    void removeRow(int row);

    QList<ChannelChip*> m_rows;
};

#pragma once

#include "member/FunctionCell.h"
#include "model/UserMenu.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The tiles of the member tab's grid, one FunctionCell each: one per menu entry of the member
// record (its title, the built-in artwork of its key, shown until the entry's icon loads, and the
// icon's address, empty unless the image network may fetch it), or fixed tiles.
class ProfileMenuModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The menu belongs to the member tab")
public:
    enum Role { TitleRole = Qt::UserRole + 1, PlaceholderRole, IconRole };

    explicit ProfileMenuModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setEntries(const QList<UserMenu>& entries);
    void setCells(const QList<FunctionCell>& cells);
    const QList<FunctionCell>& cells() const { return m_cells; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<FunctionCell> m_cells;
};

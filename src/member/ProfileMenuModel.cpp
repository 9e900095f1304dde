/*
 * Serves the member grid as a flat list model. setEntries() turns menu entries into FunctionCells,
 * and setCells() swaps the whole list with a model reset. data() gives QML each cell's title,
 * placeholder artwork and icon address under the names from roleNames().
 */
#include "member/ProfileMenuModel.h"

#include "ui/PagedListModel.h"
#include "ui/UiContext.h"

void ProfileMenuModel::setEntries(const QList<UserMenu>& entries)
{
    QList<FunctionCell> cells;
    cells.reserve(entries.size());
    for (const UserMenu& entry : entries) {
        FunctionCell cell;
        cell.update(entry);
        cells << cell;
    }
    setCells(cells);
}

void ProfileMenuModel::setCells(const QList<FunctionCell>& cells)
{
    // A full reset rather than row inserts, so views rebuild every tile on each member refresh.
    beginResetModel();
    m_cells = cells;
    endResetModel();
}

int ProfileMenuModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent gets no rows, because the list is flat.
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant ProfileMenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_cells.size())
        return {};
    const FunctionCell& cell = m_cells.at(index.row());
    switch (role) {
    case TitleRole:
        return cell.title();
    case PlaceholderRole:
        // With no built-in image this returns an empty string rather than an asset address, so the
        // view shows no placeholder.
        return cell.image().isEmpty() ? QString() : UiContext::asset(cell.image()).toString();
    case IconRole:
        return PagedListModel::imageUrl(cell.iconUrl());
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileMenuModel::roleNames() const
{
    return {{TitleRole, "title"}, {PlaceholderRole, "placeholder"}, {IconRole, "icon"}};
}

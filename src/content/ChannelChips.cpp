#include "content/ChannelChips.h"

#include "content/BYListItem.h"
#include "content/ChannelChip.h"

#include <limits>

ChannelChips::ChannelChips(QObject* parent) : QAbstractListModel(parent)
{
}

int ChannelChips::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChannelChips::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || role != ItemRole)
        return {};
    return QVariant::fromValue(m_rows.at(index.row()));
}

QHash<int, QByteArray> ChannelChips::roleNames() const
{
    return {{ItemRole, "item"}};
}

void ChannelChips::show(const QList<BYListItem*>& items)
{
    // Both lists run in the order the items were made: one pass finds what goes and what comes.
    int row = 0;
    int wanted = 0;
    while (row < m_rows.size() || wanted < items.size()) {
        const int shownKey = row < m_rows.size() ? m_rows.at(row)->item()->key() : std::numeric_limits<int>::max();
        const int wantedKey = wanted < items.size() ? items.at(wanted)->key() : std::numeric_limits<int>::max();
        if (shownKey < wantedKey) {
            removeRow(row);
        } else if (wantedKey < shownKey) {
            insertRow(row++, items.at(wanted++));
        } else {
            ++row;
            ++wanted;
        }
    }
}

void ChannelChips::clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    for (ChannelChip* chip : std::as_const(m_rows)) {
        chip->item()->setChip(nullptr);
        chip->deleteLater();
    }
    m_rows.clear();
    endResetModel();
}

void ChannelChips::insertRow(int row, BYListItem* item)
{
    beginInsertRows(QModelIndex(), row, row);
    auto* chip = new ChannelChip(item, this);
    item->setChip(chip);
    m_rows.insert(row, chip);
    endInsertRows();
}

void ChannelChips::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    ChannelChip* chip = m_rows.takeAt(row);
    chip->item()->setChip(nullptr);
    endRemoveRows();
    // The pill that drew it is released on a later turn of the loop; the chip goes after it,
    // so the pill's bindings never see it vanish.
    chip->deleteLater();
}

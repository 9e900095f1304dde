#include "member/ProfileMenuModel.h"

#include "member/ProfileMenu.h"
#include "ui/PagedListModel.h"
#include "ui/UiContext.h"

void ProfileMenuModel::setEntries(const QList<UserMenu>& entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

int ProfileMenuModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ProfileMenuModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const ProfileMenu::Tile tile = ProfileMenu::tileFor(m_entries.at(index.row()));
    switch (role) {
    case TitleRole:
        return tile.title;
    case PlaceholderRole:
        return tile.placeholderImage.isEmpty() ? QString() : UiContext::asset(tile.placeholderImage).toString();
    case IconRole:
        return PagedListModel::imageUrl(tile.iconUrl);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProfileMenuModel::roleNames() const
{
    return {{TitleRole, "title"}, {PlaceholderRole, "placeholder"}, {IconRole, "icon"}};
}

/*
 * Fills one grid tile from either a menu entry or a fixed dictionary. Each setter overwrites the
 * title, image and icon address, so the last call decides what shows.
 */
#include "member/FunctionCell.h"

#include "member/ProfileMenu.h"
#include "ui/OneLineText.h"

void FunctionCell::update(const UserMenu& entry)
{
    const ProfileMenu::BuiltInTile builtIn = ProfileMenu::builtInTile(entry.key);
    m_title = oneLineText(!entry.name.isEmpty() ? entry.name : builtIn.title);
    m_image = builtIn.image;
    m_iconUrl = entry.ico;
}

void FunctionCell::setDict(const QVariantMap& dict)
{
    m_dict = dict;
    m_title = dict.value(QStringLiteral("des")).toString();
    m_image = dict.value(QStringLiteral("icon")).toString();
    // A fixed tile has no remote icon, so an address left from an earlier menu entry is cleared.
    m_iconUrl.clear();
}

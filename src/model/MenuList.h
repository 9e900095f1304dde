#pragma once

#include "model/BaseModel.h"
#include "model/Menu.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QStringList>

#include <optional>

// The channel list of the home feed. Built from the channel array itself (not an object):
// one Menu per element, in order, into `originMenus`. The sorted views are computed anew on
// every call, so a changed `originMenus` is seen at once.
class MenuList : public BaseModel
{
public:
    void initWithAttribute(const QJsonValue& attribute);
    void initWithAttribute(const QJsonArray& channels);
    void initWithAttribute(const std::optional<QJsonArray>& channels); // nullopt: no channels

    // The channels as received (the channel editor replaces them).
    QList<Menu> originMenus;

    // `originMenus` sorted by `sort`, ascending; equal sorts keep their received order.
    QList<Menu> menus() const;
    // For each channel of menus(): the decimal text of its `type` → its position (from 0).
    // A repeated id maps to its later position.
    QMap<QString, int> typeSortMap() const;
    // The `name` of each channel of menus(), leaving out channels without one (the empty
    // name counts as a name).
    QStringList menuNames() const;
};

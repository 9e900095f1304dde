#pragma once

// Channel lists for tests: a generated list put in the configuration, and the names of a list
// of channels in order.

#include "core/ConfigManger.h"
#include "model/MenuList.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// `count` channels "频道0", "频道1", ... with ids from 10, as the configuration's channel list.
inline void installChannels(int count)
{
    QJsonArray channels;
    for (int i = 0; i < count; ++i)
        channels.append(QJsonObject{{"id", 10 + i}, {"type", QStringLiteral("频道%1").arg(i)}, {"sort", i}});
    ConfigManger::manger()->setMenu(makeRecord<MenuList>(QJsonValue(channels)));
}

inline QStringList names(const QList<Menu>& menus)
{
    QStringList list;
    for (const Menu& menu : menus)
        list.append(menu.name);
    return list;
}

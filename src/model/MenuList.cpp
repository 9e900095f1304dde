/*
 * Builds the home feed's channel list from a JSON channel array and derives sorted views from it.
 * Every initWithAttribute overload funnels into the QJsonValue one, which rebuilds originMenus;
 * menus(), typeSortMap() and menuNames() each sort a fresh copy on every call.
 */
#include "model/MenuList.h"

#include <algorithm>

void MenuList::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    // Cleared before the array check, so a value that is not an array leaves no channels from an
    // earlier read.
    originMenus.clear();
    if (!attribute.isArray())
        return;
    const QJsonArray channels = attribute.toArray();
    originMenus.reserve(channels.size());
    for (const QJsonValue& element : channels)
        originMenus.append(makeRecord<Menu>(element));
}

void MenuList::initWithAttribute(const QJsonArray& channels)
{
    initWithAttribute(QJsonValue(channels));
}

void MenuList::initWithAttribute(const std::optional<QJsonArray>& channels)
{
    initWithAttribute(channels ? QJsonValue(*channels) : QJsonValue(QJsonValue::Undefined));
}

QList<Menu> MenuList::menus() const
{
    QList<Menu> sorted = originMenus;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Menu& a, const Menu& b) { return a.sort < b.sort; });
    return sorted;
}

QMap<QString, int> MenuList::typeSortMap() const
{
    QMap<QString, int> map;
    const QList<Menu> sorted = menus();
    for (int i = 0; i < sorted.size(); ++i)
        map.insert(QString::number(sorted.at(i).type), i);
    return map;
}

QStringList MenuList::menuNames() const
{
    QStringList names;
    for (const Menu& menu : menus()) {
        if (!menu.name.isNull())
            names.append(menu.name);
    }
    return names;
}

#include "ui/ScreenRegistry.h"

#include <QMap>

static QMap<QString, ScreenRegistry::Factory>& factories()
{
    static QMap<QString, ScreenRegistry::Factory> map;
    return map;
}

void ScreenRegistry::add(const QString& name, Factory factory)
{
    if (factory)
        factories().insert(name, std::move(factory));
}

bool ScreenRegistry::contains(const QString& name)
{
    return factories().contains(name);
}

QStringList ScreenRegistry::names()
{
    return factories().keys();
}

QObject* ScreenRegistry::create(const QString& name)
{
    const auto it = factories().constFind(name);
    return it == factories().cend() ? nullptr : (*it)();
}

void ScreenRegistry::clear()
{
    factories().clear();
}

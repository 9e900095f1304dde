/*
 * Keeps two name-keyed tables, view factories and screen openers, in function-local statics that
 * are built on first use. An empty factory is ignored and factories leave only all at once through
 * clear(); an empty opener removes that name's opener. openScreen() narrows open()'s result to a
 * BaseViewController and deletes anything else it made.
 */
#include "ui/ScreenRegistry.h"

#include "core/LogCategories.h"
#include "ui/BaseViewController.h"

#include <QMap>

static QMap<QString, ScreenRegistry::Factory>& factories()
{
    static QMap<QString, ScreenRegistry::Factory> map;
    return map;
}

static QMap<QString, ScreenRegistry::Opener>& openers()
{
    static QMap<QString, ScreenRegistry::Opener> map;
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
    // Calls the factory, so every create() makes a new controller.
    return it == factories().cend() ? nullptr : (*it)();
}

void ScreenRegistry::clear()
{
    factories().clear();
}

void ScreenRegistry::plug(const QString& name, Opener opener)
{
    if (opener)
        openers().insert(name, std::move(opener));
    else
        openers().remove(name);
}

bool ScreenRegistry::isPlugged(const QString& name)
{
    return openers().contains(name);
}

QObject* ScreenRegistry::open(const QString& name, const ScreenArgs& args)
{
    const auto it = openers().constFind(name);
    if (it == openers().cend()) {
        qCInfo(lcUi).noquote() << "screen" << name << "has no opener plugged in";
        return nullptr;
    }
    return (*it)(args);
}

BaseViewController* ScreenRegistry::openScreen(const QString& name, const ScreenArgs& args)
{
    QObject* made = open(name, args);
    auto* screen = qobject_cast<BaseViewController*>(made);
    // The caller gets nullptr and could not own the object, so it is deleted here.
    if (made && !screen) {
        qCWarning(lcUi).noquote() << "screen" << name << "is not a screen to push";
        delete made;
    }
    return screen;
}

void ScreenRegistry::unplugAll()
{
    openers().clear();
}

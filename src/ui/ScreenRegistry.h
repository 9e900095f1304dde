#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Named factories of screens (and pop-ups): each makes a new controller object that has a
// `viewUrl` property naming its QML view. The QML view test loads every registered view with
// a fresh controller, so a view that cannot load fails a test.
class ScreenRegistry
{
public:
    using Factory = std::function<QObject*()>;

    // Adds (or replaces) a factory.
    static void add(const QString& name, Factory factory);
    static bool contains(const QString& name);
    static QStringList names();
    // A new controller (the caller owns it); nullptr for an unknown name.
    static QObject* create(const QString& name);
    static void clear();
};

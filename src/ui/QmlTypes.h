#pragma once

#include <QJSEngine>
#include <QList>
#include <QQmlListProperty>

// Helpers for the C++ types the QML views see.

// The body of a QML_SINGLETON's `static T* create(QQmlEngine*, QJSEngine*)` for an object the
// app shares: every engine gets the app's one instance, and C++ keeps it, so an engine that
// goes (a test's, the window's) never deletes it.
template <typename T>
T* qmlSharedInstance(T* instance)
{
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// A read-only QML list of objects (`list<T>` in QML) over what `Items` answers now; the owner
// emits the property's change signal when that changes. E.g.
//   Q_PROPERTY(QQmlListProperty<QObject> popups READ popupList NOTIFY popupsChanged)
//   QQmlListProperty<QObject> popupList() { return qmlListOf<QObject, Overlays, &Overlays::popups>(this); }
template <typename T, typename Owner, QList<T*> (Owner::*Items)() const>
QQmlListProperty<T> qmlListOf(Owner* owner)
{
    return QQmlListProperty<T>(
        owner, nullptr,
        [](QQmlListProperty<T>* list) -> qsizetype {
            return (static_cast<Owner*>(list->object)->*Items)().size();
        },
        [](QQmlListProperty<T>* list, qsizetype index) -> T* {
            return (static_cast<Owner*>(list->object)->*Items)().value(index);
        });
}

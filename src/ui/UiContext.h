#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

// What the QML views reach from C++ beyond their controllers: artwork URLs, the swipe-back
// rule, the view of a pop-up and the keyboard. Views use it as the singleton `Ui` of the
// "Yarrowlet" module; the window presenter, the overlays and the status HUD are singletons of
// their own (`WindowPresenter`, `Overlays`, `StatusHud`).
class UiContext : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Ui)
    QML_SINGLETON
public:
    explicit UiContext(QObject* parent = nullptr) : QObject(parent) {}

    // The artwork under src/assets named `name` ("nav_back" → its SVG or PNG).
    Q_INVOKABLE static QUrl asset(const QString& name);
    Q_INVOKABLE static bool swipeAllowedAt(QQuickItem* page, qreal x, qreal y);
    // The QML view a pop-up controller names (its `viewUrl` property, a URL or a text); an
    // empty URL for an object without one.
    Q_INVOKABLE static QUrl viewUrlOf(QObject* controller);
    // Puts the keyboard away.
    Q_INVOKABLE static void hideKeyboard();
};

#pragma once

#include <QObject>
#include <QUrl>

#include <QQuickItem>

// What the QML views reach from C++: the window presenter, the overlay model, the status
// HUD, artwork URLs and the swipe-back rule. Views use it as the singleton `Ui` of the
// "Yarrowlet" module (and the status HUD's kinds as StatusHud.Spinner ...).
class UiContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* presenter READ presenter CONSTANT)
    Q_PROPERTY(QObject* overlays READ overlays CONSTANT)
    Q_PROPERTY(QObject* statusHud READ statusHud CONSTANT)
public:
    explicit UiContext(QObject* parent = nullptr) : QObject(parent) {}

    // Registers `Ui` and `StatusHud` with QML; runs when the application object is made.
    static void registerTypes();

    QObject* presenter() const;
    QObject* overlays() const;
    QObject* statusHud() const;

    // The artwork under src/assets named `name` ("nav_back" → its SVG or PNG).
    Q_INVOKABLE static QUrl asset(const QString& name);
    Q_INVOKABLE static bool swipeAllowedAt(QQuickItem* page, qreal x, qreal y);
};

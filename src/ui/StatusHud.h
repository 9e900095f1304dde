#pragma once

#include "platform/Clock.h"
#include "ui/QmlTypes.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

// The status HUD over the window: a spinner, or a success / error / information mark, with an
// optional text. Touches pass through it. The spinner goes the moment it is dismissed (it must
// not linger over what the answer shows next). A mark stays at least one second on screen, even
// when dismissed earlier, and hides itself after a time that grows with the text.
//
// `active` is what the app asked for (shown and not yet dismissed); `visible` is what is on
// screen (a mark may linger for the rest of its minimum time after a dismiss). Each call is also signalled
// (presented, dismissRequested), so an observer (tests) can follow them in order.
class StatusHud : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool active READ isActive NOTIFY changed FINAL)
    Q_PROPERTY(Kind kind READ kind NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)
public:
    enum Kind { Spinner, Success, Error, Info };
    Q_ENUM(Kind)

    static StatusHud* shared();
    // QML's `StatusHud` (with its kinds, StatusHud.Spinner ...) is this one HUD.
    static StatusHud* create(QQmlEngine*, QJSEngine*) { return qmlSharedInstance(shared()); }

    // The app's calls.
    static void show(const QString& text = QString());
    static void showSuccess(const QString& text);
    static void showError(const QString& text);
    static void showInfo(const QString& text);
    static void dismiss();

    // Seconds a mark with this text stays on screen (never below the minimum, which is the
    // marks' alone).
    static double displayDuration(const QString& text);
    static constexpr double minimumDisplay = 1.0;

    bool isVisible() const { return m_visible; }
    bool isActive() const { return m_active; }
    Kind kind() const { return m_kind; }
    QString text() const { return m_text; }

    // Hides the HUD at once and forgets its state.
    void reset();

signals:
    void changed();
    // Each show call (the spinner, or a mark) and each dismiss call, as made.
    void presented(StatusHud::Kind kind, const QString& text);
    void dismissRequested();

private:
    explicit StatusHud(QObject* parent = nullptr);
    void present(Kind kind, const QString& text);
    void requestDismiss();
    void hideNow();

    Kind m_kind = Spinner;
    QString m_text;
    bool m_visible = false;
    bool m_active = false;
    QDateTime m_markShownAt; // when the mark on screen was shown
    ClockDelay m_hideDelay;
};

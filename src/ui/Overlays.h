#pragma once

#include "platform/Clock.h"
#include "ui/QmlTypes.h"
#include "ui/ShowAlert.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class StatusHud;

// Everything shown over the window, above every screen: the text toast, the status HUD,
// alerts and action sheets, and pop-up views (cards, panels, the guide). QML renders this
// model; tests read it ("the toast said 输入手机号" is an assertion on toastText()).
class Overlays : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("ui/StatusHud.h")
    // The toast: text only, touches pass through, hides itself after its duration.
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged FINAL)
    Q_PROPERTY(double toastYOffset READ toastYOffset NOTIFY toastChanged FINAL)
    Q_PROPERTY(bool toastVisible READ toastVisible NOTIFY toastChanged FINAL)
    Q_PROPERTY(StatusHud* statusHud READ statusHud CONSTANT FINAL)
    // The alert or action sheet on top (the latest shown); earlier ones wait below it.
    Q_PROPERTY(bool alertVisible READ alertVisible NOTIFY alertChanged FINAL)
    Q_PROPERTY(bool alertIsActionSheet READ alertIsActionSheet NOTIFY alertChanged FINAL)
    // The action sheet's cancel button (index into alertButtons), drawn apart; -1 for none.
    Q_PROPERTY(int alertCancelButton READ alertCancelButton NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged FINAL)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged FINAL)
    Q_PROPERTY(QStringList alertButtons READ alertButtons NOTIFY alertChanged FINAL)
    // Pop-up controllers, bottom first; each has a `viewUrl` property naming its QML view.
    Q_PROPERTY(QQmlListProperty<QObject> popups READ popupList NOTIFY popupsChanged FINAL)
    Q_PROPERTY(double screenHeight READ screenHeight WRITE setScreenHeight NOTIFY screenChanged FINAL)
public:
    static Overlays* shared();
    // QML's `Overlays` is this one overlay model.
    static Overlays* create(QQmlEngine*, QJSEngine*) { return qmlSharedInstance(shared()); }
    // Hides and forgets everything (toast, status HUD, alerts, pop-ups); tests start clean.
    static void resetForTests();

    // The window's height in points (the toast sits lower on a 568 pt screen).
    double screenHeight() const { return m_screenHeight; }
    void setScreenHeight(double height);

    // Toast
    void showToast(const QString& text, double yOffset, double seconds);
    QString toastText() const { return m_toastText; }
    double toastYOffset() const { return m_toastYOffset; }
    double toastDuration() const { return m_toastDuration; }
    bool toastVisible() const { return m_toastVisible; }

    StatusHud* statusHud() const;

    // Alerts and action sheets
    void showAlert(const AlertRequest& alert);
    int alertCount() const { return int(m_alerts.size()); }
    // The alert on top (a default request when none).
    AlertRequest currentAlert() const;
    bool alertVisible() const { return !m_alerts.isEmpty(); }
    bool alertIsActionSheet() const { return alertVisible() && m_alerts.last().actionSheet; }
    QString alertTitle() const { return currentAlert().title; }
    QString alertMessage() const { return currentAlert().message; }
    QStringList alertButtons() const { return currentAlert().buttons; }
    int alertCancelButton() const;
    // Taps a button of the top alert: it goes away, then its handler gets the index.
    // An index outside the buttons does nothing.
    Q_INVOKABLE void tapButton(int index);

    // Pop-ups "added over the window". The overlay does not own them; a destroyed pop-up
    // leaves the list by itself.
    void addPopup(QObject* popup);
    void removePopup(QObject* popup);
    QList<QObject*> popups() const;
    QQmlListProperty<QObject> popupList();
    bool hasPopup(QObject* popup) const;

signals:
    // Each toast and each alert or action sheet as it is shown (observers: tests).
    void toastShown(const QString& text);
    void alertShown(const QString& title, const QString& message, const QStringList& buttons);
    void toastChanged();
    void alertChanged();
    void popupsChanged();
    void screenChanged();

private:
    explicit Overlays(QObject* parent = nullptr);
    void hideToast();

    double m_screenHeight = 667;
    QString m_toastText;
    double m_toastYOffset = 0;
    double m_toastDuration = 0;
    bool m_toastVisible = false;
    ClockDelay m_toastDelay;

    // Past `limit` alerts of the kind, the oldest of them are dropped (none for no kind).
    void dropFloodedAlerts(const QString& kind, int limit);

    QList<AlertRequest> m_alerts;

    QList<QPointer<QObject>> m_popups;
};

#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The "获取验证码" button of the registration and password-recovery forms, with its resend
// count-down: once an SMS is on its way the button is disabled for 59 seconds, its title
// counting "重发验证码(59)" down to "重发验证码(1)", then it reads "重发验证码" and is enabled.
// A repeating 1 s timer drives the count-down; each tick is changeTitle(), which tests call
// directly.
class CodeButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form's code button is made by its screen.")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString normalTitle READ normalTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString disabledTitle READ disabledTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed FINAL)
    Q_PROPERTY(QColor backgroundImageColor READ backgroundImageColor NOTIFY changed FINAL)
public:
    static constexpr int countFrom = 59;

    explicit CodeButton(QObject* parent = nullptr);

    // What the button shows now: the normal title when enabled, else the disabled one.
    QString title() const { return m_enabled ? m_normalTitle : m_disabledTitle; }
    QString normalTitle() const { return m_normalTitle; }
    QString disabledTitle() const { return m_disabledTitle; }
    bool enabled() const { return m_enabled; }
    // The button's own colour, and the one-colour image drawn over it in the normal state.
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor backgroundImageColor() const { return m_backgroundImageColor; }

    bool counting() const { return m_timer.isActive(); }
    const QTimer& timer() const { return m_timer; }

    // Starts (or restarts) the count-down at 59.
    void creatrTimer();
    // One tick: the number shown is read back from the title and lowered by one; below 2 the
    // count-down ends.
    void changeTitle();
    // Ends the count-down: timer stopped, blue, "重发验证码", enabled.
    void reSendCode();

signals:
    void changed();

private:
    QString m_normalTitle;
    QString m_disabledTitle;
    bool m_enabled = true;
    QColor m_backgroundColor;
    QColor m_backgroundImageColor;
    QTimer m_timer;
};

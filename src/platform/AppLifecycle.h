#pragma once

#include <QObject>

// The application's trips between foreground and background. On the desktop the source is
// QGuiApplication::applicationStateChanged (a window losing and regaining the focus); tests
// drive it by calling enterBackground() / enterForeground() themselves.
class AppLifecycle : public QObject
{
    Q_OBJECT
public:
    static AppLifecycle* shared();

    // Follows the running QGuiApplication's state (called once by the process entry).
    void attachToApplication();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_background; }

signals:
    void didEnterBackground();
    void willEnterForeground();

private:
    explicit AppLifecycle(QObject* parent = nullptr);
    bool m_background = false;
    bool m_attached = false;
};

/*
 * Keeps one application-wide foreground/background flag and turns Qt's application-state changes,
 * or direct calls from tests, into the two lifecycle signals, each emitted only when the flag
 * actually flips.
 */
#include "platform/AppLifecycle.h"

#include <QGuiApplication>

AppLifecycle::AppLifecycle(QObject* parent) : QObject(parent) {}

AppLifecycle* AppLifecycle::shared()
{
    // Created on the first call and parented to the application object that exists then.
    static AppLifecycle* instance = new AppLifecycle(qApp);
    return instance;
}

void AppLifecycle::attachToApplication()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Repeated calls connect only once, and without a QGuiApplication nothing is followed.
    if (!app || m_attached)
        return;
    m_attached = true;
    connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // Only a real trip counts: hidden or suspended is the background, active the foreground.
        if (state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended)
            enterBackground();
        else if (state == Qt::ApplicationActive)
            enterForeground();
    });
}

void AppLifecycle::enterBackground()
{
    // Two background reports in a row emit the signal once; enterForeground is guarded the same
    // way.
    if (m_background)
        return;
    m_background = true;
    emit didEnterBackground();
}

void AppLifecycle::enterForeground()
{
    if (!m_background)
        return;
    m_background = false;
    emit willEnterForeground();
}

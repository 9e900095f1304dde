/*
 * Derives a hairline's thickness from a device pixel ratio and keeps an attached object's width in
 * step with its attachee's window. The constructor follows an item's window changes, follow()
 * moves the screen-change connection to the current window, and update() recomputes and signals
 * only on a change.
 */
#include "ui/Hairline.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>
#include <cmath>

qreal Hairline::widthAt(qreal devicePixelRatio)
{
    const qreal ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // std::round takes halves away from zero: ratio 1 gives 1/1, ratio 1.5 gives round(0.75)=1, so
    // 1/1.5, and ratio 3 gives 2/3.
    const qreal pixels = std::max<qreal>(1, std::round(0.5 * ratio));
    return pixels / ratio;
}

// No computed width equals 0, so the first update() always stores one.
HairlineAttached::HairlineAttached(QObject* attachee) : QObject(attachee), m_width(0)
{
    if (auto* item = qobject_cast<QQuickItem*>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this, &HairlineAttached::follow);
        follow(item->window());
    } else {
        follow(qobject_cast<QQuickWindow*>(attachee));
    }
}

void HairlineAttached::follow(QQuickWindow* window)
{
    // Drops the old window's screen connection, so only the current window drives updates.
    disconnect(m_screenConnection);
    m_window = window;
    if (window)
        m_screenConnection = connect(window, &QWindow::screenChanged, this, &HairlineAttached::update);
    update();
}

void HairlineAttached::update()
{
    qreal ratio = 1;
    if (m_window)
        ratio = m_window->devicePixelRatio();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        ratio = screen->devicePixelRatio();
    const qreal width = Hairline::widthAt(ratio);
    // Moving from ratio 1.5 to 3 keeps 2/3 and emits nothing.
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit widthChanged();
}

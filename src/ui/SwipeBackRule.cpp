/*
 * Decides whether a left-edge swipe-back may start. It walks the chain of topmost children under
 * the point and checks each Flickable on the way against the sideways-scroll rule.
 */
#include "ui/SwipeBackRule.h"

#include <QQuickItem>

bool SwipeBackRule::scrollPanRequiresFailureOf(bool askingIsOwnPan, qreal rotationDegrees,
                                               qreal contentWidth, qreal frameWidth,
                                               bool otherIsSwipeBack)
{
    const bool quarterTurn = rotationDegrees == 90.0 || rotationDegrees == -90.0;
    return askingIsOwnPan && !quarterTurn && !(contentWidth > frameWidth) && otherIsSwipeBack;
}

bool SwipeBackRule::swipeAllowedAt(QQuickItem* page, const QPointF& point)
{
    QQuickItem* item = page;
    QPointF local = point;
    while (item) {
        if (item->inherits("QQuickFlickable")) {
            const qreal contentWidth = item->property("contentWidth").toReal();
            // Example: a Flickable 375 wide with content 750 wide can scroll sideways, so the rule
            // is false and the swipe is refused; a rotation of exactly 90 or -90 refuses it as
            // well.
            if (!scrollPanRequiresFailureOf(true, item->rotation(), contentWidth, item->width(),
                                            true))
                return false;
        }
        QQuickItem* child = item->childAt(local.x(), local.y());
        if (!child)
            break;
        local = item->mapToItem(child, local);
        item = child;
    }
    return true;
}

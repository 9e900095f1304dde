#pragma once

#include <QPointF>

class QQuickItem;

// Every navigation stack with two or more screens can be swiped back from the left screen
// edge. A scroll view lets that swipe win only when it cannot scroll sideways: its own pan
// waits for the swipe to fail when the asking gesture is its own pan, it is not turned by a
// quarter turn either way (rotated scroll views serve as horizontal pagers), its content is
// no wider than its frame, and the other gesture is a stack's swipe-back.
class SwipeBackRule
{
public:
    static bool scrollPanRequiresFailureOf(bool askingIsOwnPan, qreal rotationDegrees,
                                           qreal contentWidth, qreal frameWidth,
                                           bool otherIsSwipeBack);
    // For the view: may a swipe-back start at `point` (in `page` coordinates)? Every
    // scroll view (Flickable) under the point must let the swipe win.
    static bool swipeAllowedAt(QQuickItem* page, const QPointF& point);
};

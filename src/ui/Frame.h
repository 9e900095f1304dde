#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QImage;
class QQuickItem;

// A view frame with the accessors the layouts use. Each setter keeps the other components:
// setTop() moves the frame (its height stays), setBottom() moves it so its bottom edge lands
// on the value, and so on.
struct Frame
{
    QRectF rect;

    Frame() = default;
    explicit Frame(const QRectF& r) : rect(r) {}
    Frame(qreal x, qreal y, qreal w, qreal h) : rect(x, y, w, h) {}

    qreal top() const { return rect.y(); }
    qreal left() const { return rect.x(); }
    qreal width() const { return rect.width(); }
    qreal height() const { return rect.height(); }
    qreal bottom() const { return rect.y() + rect.height(); }
    qreal right() const { return rect.x() + rect.width(); }
    qreal centerX() const { return rect.x() + rect.width() / 2; }
    qreal centerY() const { return rect.y() + rect.height() / 2; }
    QPointF origin() const { return rect.topLeft(); }
    QSizeF size() const { return rect.size(); }
    // The centre of the bounds (the frame's own coordinates).
    QPointF boundsCenter() const { return {rect.width() / 2, rect.height() / 2}; }
    qreal x() const { return left(); }
    qreal y() const { return top(); }
    qreal w() const { return width(); }
    qreal h() const { return height(); }

    void setTop(qreal v) { rect.moveTop(v); }
    void setLeft(qreal v) { rect.moveLeft(v); }
    void setWidth(qreal v) { rect.setWidth(v); }
    void setHeight(qreal v) { rect.setHeight(v); }
    void setBottom(qreal v) { rect.moveTop(v - rect.height()); }
    void setRight(qreal v) { rect.moveLeft(v - rect.width()); }
    void setCenterX(qreal v) { rect.moveLeft(v - rect.width() / 2); }
    void setCenterY(qreal v) { rect.moveTop(v - rect.height() / 2); }
    void setOrigin(const QPointF& p) { rect.moveTopLeft(p); }
    void setSize(const QSizeF& s) { rect.setSize(s); }
    void setX(qreal v) { setLeft(v); }
    void setY(qreal v) { setTop(v); }
    void setW(qreal v) { setWidth(v); }
    void setH(qreal v) { setHeight(v); }

    bool operator==(const Frame& other) const = default;

    // A view's position in the coordinates of its outermost ancestor: the sum of its own and
    // every ancestor's origin. setOffset() moves the view (size kept) so offset() gives `p`.
    static QPointF offset(const QQuickItem* item);
    static void setOffset(QQuickItem* item, const QPointF& p);

    // An image the size of the view's frame at scale 1 holding what the view shows, clipped to
    // `clip` (in the view's coordinates); a null image with no view or no window to draw from.
    static QImage screenShotFromView(QQuickItem* item, const QRectF& clip);
};

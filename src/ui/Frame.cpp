/*
 * Converts an item's position to and from the coordinates of its outermost ancestor, and copies
 * the part of its window the item shows into an image. offset() and setOffset() both rest on
 * ancestorsOrigin(), so setOffset(item, p) followed by offset(item) gives p back.
 * screenShotFromView() grabs the whole window, brings it to scale 1, then copies the clipped
 * rectangle from scene coordinates into a transparent image the item's size.
 */
#include "ui/Frame.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtMath>

// Sums only the parents' positions, not the item's own, and is (0,0) for a null or parentless
// item: parents at (10,5) and (0,100) give (10,105).
static QPointF ancestorsOrigin(const QQuickItem* item)
{
    QPointF sum;
    for (const QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem())
        sum += p->position();
    return sum;
}

QPointF Frame::offset(const QQuickItem* item)
{
    return item ? item->position() + ancestorsOrigin(item) : QPointF();
}

void Frame::setOffset(QQuickItem* item, const QPointF& p)
{
    if (item)
        item->setPosition(p - ancestorsOrigin(item));
}

QImage Frame::screenShotFromView(QQuickItem* item, const QRectF& clip)
{
    if (!item || !item->window())
        return {};
    // Rounds up, so a 10.2-wide item gets 11 columns.
    const QSize size(qCeil(item->width()), qCeil(item->height()));
    if (size.isEmpty())
        return {};
    // The window as drawn, at scale 1; the view's part of it, clipped, goes into a clear image.
    QImage window = item->window()->grabWindow();
    const qreal ratio = window.devicePixelRatio();
    // The grab is in device pixels: at ratio 2, a 1600x1200 grab becomes 800x600 to match scene
    // coordinates.
    if (ratio != 1.0)
        window = window.scaled(qRound(window.width() / ratio), qRound(window.height() / ratio),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRectF visible = clip.intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    QImage shot(size, QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    // A clip outside the item gives a fully transparent image, not a null one.
    if (visible.isEmpty())
        return shot;
    const QRectF inWindow(item->mapToScene(visible.topLeft()), visible.size());
    QPainter painter(&shot);
    painter.drawImage(visible, window, inWindow);
    return shot;
}

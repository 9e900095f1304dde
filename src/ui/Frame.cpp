#include "ui/Frame.h"

#include <QQuickItem>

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

/*
 * Paints the held image stretched over the whole item, aspect ignored, smoothing per `smooth`; a
 * new image or a change of `smooth` repaints, and a non-image variant shows nothing.
 */
#include "ui/ImageCanvas.h"

#include <QPainter>

ImageCanvas::ImageCanvas(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setOpaquePainting(false);
    connect(this, &QQuickItem::smoothChanged, this, [this] { update(); });
}

void ImageCanvas::setImage(const QVariant& image)
{
    m_image = image.canConvert<QImage>() ? image.value<QImage>() : QImage();
    update();
    emit imageChanged();
}

void ImageCanvas::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter->drawImage(QRectF(0, 0, width(), height()), m_image);
}

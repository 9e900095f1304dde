#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Shows an image that C++ made (a composed poster, a QR code) scaled to the item's size, without
// turning it into a URL first. The item's `smooth` chooses smooth scaling; off keeps hard
// pixel edges (QR codes).
class ImageCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A QImage (held in a variant: QML has no image type of its own); anything else shows nothing.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
public:
    explicit ImageCanvas(QQuickItem* parent = nullptr);

    QVariant image() const { return QVariant::fromValue(m_image); }
    void setImage(const QVariant& image);

    void paint(QPainter* painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
};

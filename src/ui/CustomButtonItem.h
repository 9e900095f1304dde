#pragma once

#include "ui/DetachedViews.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// What the QML view of the image-over-title button reads: its title, its image, and where the
// two go in a button of that size.
class CustomButtonItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomButtonController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString image READ image CONSTANT FINAL)
    Q_PROPERTY(QRectF imageRect READ imageRect CONSTANT FINAL)
    Q_PROPERTY(QRectF titleRect READ titleRect CONSTANT FINAL)
public:
    CustomButtonItem(const QString& title, const QString& image, const QSizeF& size, QObject* parent = nullptr)
        : QObject(parent), m_title(title), m_image(image), m_content(QPointF(0, 0), size)
    {
    }

    QString title() const { return m_title; }
    QString image() const { return m_image; }
    QRectF imageRect() const { return CustomButton::imageRectForContentRect(m_content); }
    QRectF titleRect() const { return CustomButton::titleRectForContentRect(m_content); }

signals:
    void clicked();

private:
    QString m_title;
    QString m_image;
    QRectF m_content;
};

#pragma once

// What the QML views of the image-earning row and the photo strip read: each holds its view's
// model and the frame it is laid out in.

#include "content/DetachedImageViews.h"
#include "ui/BaseNavigationController.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ImageListCellItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageListCellController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QString money READ money CONSTANT FINAL)
    Q_PROPERTY(QString read READ read CONSTANT FINAL)
    Q_PROPERTY(QString coverUrl READ coverUrl CONSTANT FINAL)
    Q_PROPERTY(QRectF cardFrame READ cardFrame CONSTANT FINAL)
    Q_PROPERTY(QRectF coverFrame READ coverFrame CONSTANT FINAL)
public:
    ImageListCellItem(const TZImage& model, double screenWidth, QObject* parent = nullptr);

    QString money() const { return m_cell.money(); }
    QString read() const { return m_cell.read(); }
    QString coverUrl() const { return m_cell.coverUrl(); }
    QRectF cardFrame() const { return ImageListCell::cardFrame(m_width); }
    QRectF coverFrame() const { return ImageListCell::coverFrame(m_width); }
    // The screen whose stack the poster page is pushed on.
    void setNavigation(BaseNavigationController* navigation);

    Q_INVOKABLE void touchAction() const;
    // The cover has loaded: the cell takes its picture from the list images' cache.
    Q_INVOKABLE void coverLoaded();
    const ImageListCell& cell() const { return m_cell; }

private:
    ImageListCell m_cell;
    double m_width;
    QPointer<BaseNavigationController> m_navigation;
};

class PFPhotoWallItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PFPhotoWallController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QStringList images READ images CONSTANT FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged FINAL)
    Q_PROPERTY(QRectF pageControlFrame READ pageControlFrame CONSTANT FINAL)
    Q_PROPERTY(double itemWidth READ itemWidth CONSTANT FINAL)
public:
    PFPhotoWallItem(const QRectF& frame, const QStringList& images, QObject* parent = nullptr);

    QStringList images() const { return m_wall.images(); }
    int currentPage() const { return m_wall.currentPage(); }
    QRectF pageControlFrame() const { return m_wall.pageControlFrame(); }
    double itemWidth() const { return m_wall.itemFrame(0).width(); }

    // The strip came to rest at this horizontal offset.
    Q_INVOKABLE void scrollEnded(double contentOffsetX);

signals:
    void currentPageChanged();

private:
    PFPhotoWallView m_wall;
};

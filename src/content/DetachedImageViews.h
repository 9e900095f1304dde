#pragma once

// Image views that no screen shows yet: the image-earning card as a full-width table row, and a
// paged horizontal photo strip with a page control.

#include "model/TZImage.h"

#include <QObject>
#include <QRectF>
#include <QStringList>

class BaseNavigationController;

class ImageListCell
{
public:
    // Row height: 2 x (screen width - 30) / 3 + 60.
    static double height(double screenWidth);
    // The white card inside the row, and the cover inside the card.
    static QRectF cardFrame(double screenWidth);
    static QRectF coverFrame(double screenWidth);

    void update(const TZImage& model);
    const TZImage& model() const { return m_model; }
    QString money() const { return m_money; } // "￥0.00" until a model is shown
    QString read() const { return m_read; }   // "扫码数:0" until a model is shown
    QString coverUrl() const { return m_model.tz_image_small; }

    // The card tapped: the poster page of the image.
    void touchAction(BaseNavigationController* navigation) const;

private:
    TZImage m_model;
    QString m_money = QStringLiteral("￥0.00");
    QString m_read = QStringLiteral("扫码数:0");
};

class PFPhotoWallView
{
public:
    explicit PFPhotoWallView(const QRectF& frame) : m_frame(frame) {}

    void setImages(const QStringList& images) { m_images = images; }
    const QStringList& images() const { return m_images; }
    int numberOfPages() const { return int(m_images.size()); }
    int currentPage() const { return m_currentPage; }
    QRectF pageControlFrame() const { return QRectF(0, 65, m_frame.width(), 20); }
    // Each photo: (view width - 1) x view height, 1 pt apart.
    QRectF itemFrame(int index) const;

    // Scrolling came to rest at this horizontal offset: the page follows (0, 1, or 2 beyond).
    void scrollViewDidEndDecelerating(double contentOffsetX, double screenWidth);

private:
    QRectF m_frame;
    QStringList m_images;
    int m_currentPage = 0;
};

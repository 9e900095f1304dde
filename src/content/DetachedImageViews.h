#pragma once

// Image views that no screen of the app shows: the image-earning card as a full-width table row,
// and a paged horizontal photo strip with a page control. They stand on their own (DetachedViewHost
// shows one over the window), for the tests and the screenshot tool.

#include "model/TZImage.h"

#include <QImage>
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

    // The picture the cover shows once it has loaded; null before (the cover has no
    // placeholder).
    QImage coverImage() const { return m_coverImage; }
    void setCoverImage(const QImage& image) { m_coverImage = image; }

    // The card tapped: the poster page of the image.
    void touchAction(BaseNavigationController* navigation) const;

    // The share button's action (the button, `sender`, is not read): the "保存本地并分享" panel.
    // Its button saves the cover's picture to the photo album, then offers the saved picture to
    // QQ and WeChat (the card of shareAction()); a cover without a picture, or a save that fails,
    // shows the error "保存失败". The poster grid's cell does the same (SavePictureShare).
    void shareAction(QObject* sender) const;
    // The "image saved" card: QQ opens the QQ app, WeChat the WeChat app.
    void shareAction() const;
    // The system share sheet with the cover's picture, without the system's print, message,
    // camera-roll, contact, mail, AirDrop, reading-list and Twitter activities.
    void showActivity() const;
    static const QStringList& excludedActivityTypes();

private:
    TZImage m_model;
    QImage m_coverImage;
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

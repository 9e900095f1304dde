#pragma once

#include "model/TZImage.h"
#include "ui/BaseViewController.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QNetworkReply;

// The poster page of one earning image: the large image with the QR code of the image's link
// drawn where the server placed it, zoomable; an earn button that shares the poster as an
// image to QQ, WeChat or Moments (credited by the service); an action sheet on the poster to
// preview the link, identify the QR code, share and save to the album.
//
// A poster is never shared or saved without its QR code: when the code cannot be drawn readably
// into the poster, sharing and saving are refused with a message.
class ImageInfoViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pushed by the image list and the push cards")
    // The composed poster (a null QImage until it is composed), for the view's ImageCanvas.
    Q_PROPERTY(QVariant posterImage READ posterImage NOTIFY posterChanged)
    // Where the poster (or the grey box before it) is drawn in the scroll view, at the current zoom.
    Q_PROPERTY(QRectF imageFrame READ imageFrame NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize NOTIFY layoutChanged)
    Q_PROPERTY(double zoomScale READ zoomScale NOTIFY layoutChanged)
    Q_PROPERTY(double minimumZoomScale READ minimumZoomScale NOTIFY layoutChanged)
    Q_PROPERTY(double maximumZoomScale READ maximumZoomScale NOTIFY layoutChanged)
    Q_PROPERTY(double scrollHeight READ scrollHeight CONSTANT)
    Q_PROPERTY(bool earnEnabled READ earnEnabled NOTIFY earnEnabledChanged)
    Q_PROPERTY(QString earnTitle READ earnTitle CONSTANT)
public:
    // The bottom bar under the poster.
    static constexpr double bottomBarHeight = 60;
    // Everything above and below the scroll view: the 64 pt bar and the bottom bar.
    static constexpr double chromeHeight = 124;

    // The page of a poster record (the image list, a push card that fetched the record).
    explicit ImageInfoViewController(const TZImage& image, QObject* parent = nullptr);
    // The page of a poster known by its id only: its record is asked for first
    // ("api/imageMoney/getImageMoneyDetail").
    explicit ImageInfoViewController(const QString& imageId, QObject* parent = nullptr);
    ~ImageInfoViewController() override;

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/image/ImageInfoView.qml")); }
    void viewDidLoad() override;
    void rightItemTapped() override { makeMoney(); }

    const std::optional<TZImage>& image() const { return m_image; }
    QImage largeImage() const { return m_largeImage; }
    QImage poster() const { return m_poster; }
    QVariant posterImage() const { return QVariant::fromValue(m_poster); }
    bool posterHasQrCode() const { return m_posterHasQr; }
    QRectF imageFrame() const;
    QSizeF contentSize() const;
    double zoomScale() const { return m_zoom; }
    double minimumZoomScale() const { return m_minimumZoom; }
    double maximumZoomScale() const { return qMax(1.0, m_minimumZoom); }
    double scrollHeight() const;
    bool earnEnabled() const { return m_earnEnabled; }
    QString earnTitle() const;

    // The device pixels per point the poster is composed at: the screen's scale, and at least the
    // 2 of the phone screens the app is laid out for, so a shared poster keeps its detail.
    static double posterScale();

    // Downloads the large image; the poster follows when it arrives.
    void downLoadTZImage();
    // The large image has arrived: the earn button comes on and the poster is composed. A null
    // image (a failed download, bytes that are no image) leaves the button off, says
    // "图片加载失败" and leaves the page. Given before the view loads, nothing is downloaded.
    void setLargeImage(const QImage& image);
    // Composes and lays out the poster from the large image.
    void drawImage();
    // The earn button, the right bar item and "发送朋友": the share panel.
    Q_INVOKABLE void makeMoney();
    // The pre-report of a panel choice.
    void reportAppId(int code);
    // A tap on the poster, or a long press as it begins: the action sheet.
    Q_INVOKABLE void tapPressCodeView();
    Q_INVOKABLE void longPressCodeView();
    // A choice of the action sheet, by index ("点击预览", "识别二维码", "发送朋友", "保存图片", "取消").
    void actionSheetClicked(int index);
    // Zooming: the view asks for a scale while pinching and reports where it ended.
    Q_INVOKABLE void setZoomScale(double scale);
    Q_INVOKABLE void scrollViewDidEndZooming(double scale);
    // The album's answer to a save (an empty error: saved).
    void imageDidFinishSaving(const QString& error);
    // The image-saved pop-up with QQ and WeChat.
    void share();

    static const QStringList& actionSheetButtons();

signals:
    void posterChanged();
    void layoutChanged();
    void earnEnabledChanged();

private:
    void loadDetail();
    void saveToAlbum();
    void identifyQrCode();
    void openLink(const QString& url);
    // Back out of the page: pop, or close when the page is the root of a presented stack.
    void leave();
    // A share or a save of a poster without its QR code is refused with this message.
    bool refuseWithoutQrCode(const QString& action);

    std::optional<TZImage> m_image;
    QString m_imageId;
    QImage m_largeImage;
    QImage m_poster;
    bool m_posterHasQr = false;
    bool m_detailAnswered = false;
    bool m_earnEnabled = false;
    double m_zoom = 1;
    double m_minimumZoom = 1;
    QPointer<QNetworkReply> m_download;
};

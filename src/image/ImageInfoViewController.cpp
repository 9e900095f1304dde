/*
 * Shows one earning image as a zoomable poster, and offers sharing, saving and QR actions on it. A
 * page built from an id first asks the server for the record; a page built from a record starts
 * with the download. The arriving large image turns the earn button on and is composed by
 * TZImagePoster into the poster at posterScale(); the poster's width sets the minimum zoom that
 * imageFrame and contentSize use. The share panel, the action sheet and the album save all act on
 * that composed poster. Async callbacks hold the page through a QPointer or a context object, so
 * answers that arrive after the page is gone do not touch it.
 */
#include "image/ImageInfoViewController.h"

#include "share/PictureShareMenuView.h"
#include "share/ShareManger.h"
#include "share/ShareReport.h"
#include "share/ShareSheet.h"
#include "core/ApiReply.h"
#include "core/ConfigManger.h"
#include "core/LogCategories.h"
#include "ui/ImageLoader.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "image/TZImagePoster.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "platform/ImagePicker.h"
#include "platform/PhotoAlbum.h"
#include "platform/QrCodeDetector.h"
#include "ui/AppScreen.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QGuiApplication>
#include <QNetworkReply>
#include <QScreen>
#include <QTimer>

namespace {
const QString kImageFailed = QStringLiteral("图片加载失败");
const QString kSaveFailed = QStringLiteral("保存失败");

// The values are the positions of the titles in actionSheetButtons().
enum SheetButton { Preview = 0, Identify = 1, Send = 2, Save = 3, Cancel = 4 };
} // namespace

// The id is copied from the record so both constructors leave m_imageId set; only this one fills
// m_image, and that choice decides the path taken in viewDidLoad.
ImageInfoViewController::ImageInfoViewController(const TZImage& image, QObject* parent)
    : BaseViewController(parent)
    , m_image(image)
    , m_imageId(image.tz_id)
{
}

ImageInfoViewController::ImageInfoViewController(const QString& imageId, QObject* parent)
    : BaseViewController(parent)
    , m_imageId(imageId)
{
}

ImageInfoViewController::~ImageInfoViewController()
{
    // A download still running when the page is destroyed is aborted.
    if (m_download)
        m_download->abort();
}

const QStringList& ImageInfoViewController::actionSheetButtons()
{
    static const QStringList buttons{QStringLiteral("点击预览"), QStringLiteral("识别二维码"),
                                     QStringLiteral("发送朋友"), QStringLiteral("保存图片"),
                                     QStringLiteral("取消")};
    return buttons;
}

double ImageInfoViewController::posterScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // At least 2: a ratio of 3 gives 3, and 1.5 or no screen at all gives 2.
    return qMax(2.0, screen ? screen->devicePixelRatio() : 1.0);
}

double ImageInfoViewController::scrollHeight() const
{
    return AppScreen::height() - chromeHeight;
}

QString ImageInfoViewController::earnTitle() const
{
    // The configured text gets two leading spaces.
    return QStringLiteral("  ")
           + AppConfig::entry(ConfigManger::manger()->config().contentButtonText, QStringLiteral("imageMoney"));
}

QRectF ImageInfoViewController::imageFrame() const
{
    const double W = AppScreen::width();
    const double B = scrollHeight();
    // Before the poster exists: full width, height W × 390 / 320, centred vertically; W = 320
    // gives 390.
    if (m_poster.isNull()) {
        // The grey box standing in for the poster until it arrives.
        const double h = W * 390 / 320;
        return QRectF(0, (B - h) * 0.5, W, h);
    }
    const QSizeF shown = m_poster.deviceIndependentSize() * m_zoom;
    // Centred while it is smaller than the viewport, and pinned at 0 on any side where it is
    // larger.
    return QRectF(qMax(0.0, (W - shown.width()) * 0.5), qMax(0.0, (B - shown.height()) * 0.5), shown.width(),
                  shown.height());
}

QSizeF ImageInfoViewController::contentSize() const
{
    const double W = AppScreen::width();
    const double B = scrollHeight();
    if (m_poster.isNull())
        return QSizeF(W, B);
    const QSizeF shown = m_poster.deviceIndependentSize() * m_zoom;
    // At least the viewport's size, so the scroll area always fills it.
    return QSizeF(qMax(W, shown.width()), qMax(B, shown.height()));
}

void ImageInfoViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("pic_clickin"));
    setRightItem(QString(), QStringLiteral("top_FX"));
    // A large image given before the view loaded means there is nothing to fetch.
    if (!m_largeImage.isNull())
        return;
    if (m_image)
        downLoadTZImage();
    else
        loadDetail();
}

void ImageInfoViewController::loadDetail()
{
    StatusHud::show();
    Interface::request(
        QStringLiteral("api/imageMoney/getImageMoneyDetail"), Interface::Method::GET,
        RequestParameters{{QStringLiteral("imageMoneyId"), m_imageId},
                          {QStringLiteral("token"), UserManger::manger()->user().token}},
        this,
        [this](const QJsonValue& answer, const Error& error) {
            // Marked first, so the final callback below knows the answer came and does not leave a
            // second time.
            m_detailAnswered = true;
            StatusHud::dismiss();
            const ApiReply reply(answer, error);
            if (!reply.accepted()) {
                StatusHud::showError(reply.failureText());
                leave();
                return;
            }
            // The record comes from the reply's data; only after that can the download start.
            m_image = makeRecord<TZImage>(reply.data());
            downLoadTZImage();
        },
        [this] {
            // A GET answered -126 gets no handler: the member is logged out and the page goes.
            if (!m_detailAnswered) {
                StatusHud::dismiss();
                leave();
            }
        });
}

void ImageInfoViewController::downLoadTZImage()
{
    if (!m_image)
        return;
    // The callback checks self, so an image arriving after the page is gone is dropped.
    QPointer<ImageInfoViewController> self(this);
    m_download = ImageLoader::download(QUrl(m_image->tz_image_large), this, [self](const QImage& image) {
        if (self)
            self->setLargeImage(image);
    });
}

void ImageInfoViewController::setLargeImage(const QImage& image)
{
    // The reply has finished, so the abort in the destructor has nothing left to stop.
    m_download = nullptr;
    // A download that failed or bytes that are no image: the button stays off and the page goes.
    if (image.isNull()) {
        StatusHud::showError(kImageFailed);
        leave();
        return;
    }
    m_largeImage = image;
    // The earn button comes on before the poster is composed; makeMoney still checks the poster
    // itself.
    m_earnEnabled = true;
    emit earnEnabledChanged();
    drawImage();
}

void ImageInfoViewController::drawImage()
{
    if (m_largeImage.isNull() || !m_image)
        return;
    // hasQrCode is false when the code could not be drawn readably; sharing and saving then refuse
    // through refuseWithoutQrCode.
    const TZImagePoster::Poster composed = TZImagePoster::compose(m_largeImage, *m_image, posterScale());
    m_poster = composed.image;
    m_posterHasQr = composed.hasQrCode;
    if (!m_posterHasQr)
        qCWarning(lcImage).noquote() << "poster" << m_image->tz_id << "has no room for its QR code";
    const double width = m_poster.deviceIndependentSize().width();
    // The poster starts fitted to the screen width: 750 pt wide on a 375 pt screen gives 0.5, and
    // maximumZoomScale then allows up to 1.
    m_minimumZoom = width > 0 ? AppScreen::width() / width : 1;
    m_zoom = m_minimumZoom;
    emit posterChanged();
    emit layoutChanged();
}

void ImageInfoViewController::setZoomScale(double scale)
{
    if (m_poster.isNull() || !std::isfinite(scale))
        return;
    // Clamped between the fitted scale and the maximum; an unchanged scale emits nothing.
    const double clamped = qBound(m_minimumZoom, scale, maximumZoomScale());
    if (clamped == m_zoom)
        return;
    m_zoom = clamped;
    emit layoutChanged();
}

void ImageInfoViewController::scrollViewDidEndZooming(double scale)
{
    setZoomScale(scale);
}

bool ImageInfoViewController::refuseWithoutQrCode(const QString& action)
{
    if (m_posterHasQr)
        return false;
    StatusHud::showError(QStringLiteral("海报二维码无法生成，暂不能%1").arg(action));
    return true;
}

void ImageInfoViewController::makeMoney()
{
    UserManger* users = UserManger::manger();
    // Without auto-login nothing is shared: the exit flag is set and the stack goes back to its
    // root.
    if (!users->isAutoLogin()) {
        // The image list logs out when it comes back on screen.
        users->setIsExit(true);
        if (BaseNavigationController* navigation = navigationController())
            navigation->popToRootViewControllerAnimated(true);
        return;
    }
    Analytics::event(QStringLiteral("img_earn_share_in"));
    // No poster means nothing to share: an error, and the page leaves.
    if (m_poster.isNull()) {
        StatusHud::showError(kImageFailed);
        leave();
        return;
    }
    if (refuseWithoutQrCode(QStringLiteral("分享")))
        return;

    ShareObject object;
    object.share_id = m_image->tz_id;
    object.report = true;
    object.reportPath = 1;
    object.image = m_poster;
    object.isHighPrice = m_image->tz_isHighPrice;
    object.wxAppId = AppConfig::entry(m_image->tz_wx, QStringLiteral("appId"));
    object.purpose = SharePurposeImage;

    // Each panel entry is shown, with its channel and title.
    auto entry = [](int platform, const QString& title) {
        ShareConfig config;
        config.platform = platform;
        config.title = title;
        config.show = 1;
        return config;
    };
    ShareSheet* sheet = ShareSheet::initWithPlatforms({entry(ShareChannelQQ, QStringLiteral("QQ")),
                                                       entry(ShareChannelWeChat, QStringLiteral("微信")),
                                                       entry(ShareChannelWeChatTimeline, QStringLiteral("朋友圈"))},
                                                      AppScreen::width());
    // Copied so the sheet's block does not depend on this page still being alive.
    const QString contentId = m_image->tz_id;
    const std::optional<QJsonObject> weixin = m_image->tz_wx;
    sheet->setBlock([object, contentId, weixin](int code) {
        // The pre-report goes out for any code, before the check for a known channel.
        ShareReport::sendPreReport(contentId, weixin, code, SharePurposeImage);
        static const QHash<int, QString> events{{ShareChannelQQ, QStringLiteral("img_share_qq")},
                                                {ShareChannelWeibo, QStringLiteral("img_share_weibo")},
                                                {ShareChannelWeChat, QStringLiteral("img_share_wechat")},
                                                {ShareChannelWeChatTimeline, QStringLiteral("img_share_moment")}};
        // Codes outside the table bring no analytics event and no share.
        if (!events.contains(code))
            return;
        Analytics::event(events.value(code));
        // Posters are not under the Moments rate limit.
        ShareManger::manger()->shareWithType(code, object);
    });
    sheet->show();
}

void ImageInfoViewController::reportAppId(int code)
{
    if (m_image)
        ShareReport::sendPreReport(m_image->tz_id, m_image->tz_wx, code, SharePurposeImage);
}

void ImageInfoViewController::tapPressCodeView()
{
    QPointer<ImageInfoViewController> self(this);
    const QStringList buttons = actionSheetButtons();
    ShowActionSheet(
        QString(), buttons,
        [self](int index) {
            if (self)
                self->actionSheetClicked(index);
        },
        int(buttons.size()) - 1); // 取消, the last
}

void ImageInfoViewController::longPressCodeView()
{
    tapPressCodeView();
}

void ImageInfoViewController::actionSheetClicked(int index)
{
    switch (index) {
    case Preview:
        if (m_image)
            openLink(m_image->tz_qr_url);
        break;
    case Identify:
        identifyQrCode();
        break;
    case Send:
        // Once the sheet has gone.
        QTimer::singleShot(0, this, [this] { makeMoney(); });
        break;
    case Save:
        saveToAlbum();
        break;
    default:
        break;
    }
}

void ImageInfoViewController::openLink(const QString& url)
{
    if (BaseNavigationController* navigation = navigationController())
        navigation->pushViewController(new BaseWebController(url), true);
}

void ImageInfoViewController::identifyQrCode()
{
    const QString text = QrCodeDetector::shared()->detect(m_poster);
    // Only a strictly parsed http or https URL with a host is opened; anything else gets the hint.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        showHint(QStringLiteral("未识别到二维码"));
        return;
    }
    openLink(text);
}

void ImageInfoViewController::saveToAlbum()
{
    if (m_poster.isNull()) {
        StatusHud::showError(kSaveFailed);
        return;
    }
    if (refuseWithoutQrCode(QStringLiteral("保存")))
        return;
    QPointer<ImageInfoViewController> self(this);
    // The album answers later, so the page is reached only through the guarded pointer.
    PhotoAlbum::shared()->save(m_poster, [self](const QString& error) {
        if (self) {
            self->imageDidFinishSaving(error);
            return;
        }
        // The page has gone; the member still learns how the save ended.
        if (error.isEmpty())
            StatusHud::showSuccess(QStringLiteral("保存成功"));
        else
            StatusHud::showError(kSaveFailed);
    });
}

void ImageInfoViewController::imageDidFinishSaving(const QString& error)
{
    if (error.isEmpty()) {
        StatusHud::showSuccess(QStringLiteral("保存成功"));
        // A successful save opens the share pop-up only when the config's imageShareButtons list
        // holds "downImage".
        const std::optional<QJsonArray>& buttons = ConfigManger::manger()->config().imageShareButtons;
        if (buttons && buttons->contains(QJsonValue(QStringLiteral("downImage"))))
            share();
        return;
    }
    qCWarning(lcImage).noquote() << "saving the poster failed:" << error;
    const ImagePicker::Authorization authorization = ImagePicker::shared()->photoLibraryAuthorization();
    // A denied or restricted album gets the settings alert in place of the general error.
    if (authorization == ImagePicker::Authorization::Denied
        || authorization == ImagePicker::Authorization::Restricted) {
        ShowAlert({QStringLiteral("获取权限"),
                   QStringLiteral("您已关闭了相册访问。若想继续，请按下面步骤去打开。（设置－隐私－照片－雅洛）"),
                   {QStringLiteral("知道了")},
                   nullptr});
        return;
    }
    StatusHud::showError(kSaveFailed);
}

void ImageInfoViewController::share()
{
    PictureShareMenuView::showOpeningChosenApp();
}

void ImageInfoViewController::leave()
{
    // A page at the root of a presented stack is closed; any other page is popped.
    if (leftItemAction() == LeftItemAction::Close)
        close();
    else
        pop();
}

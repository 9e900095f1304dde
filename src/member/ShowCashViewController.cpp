#include "member/ShowCashViewController.h"

#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "core/AppPaths.h"
#include "core/ConfigManger.h"
#include "core/LogCategories.h"
#include "core/UserManger.h"
#include "model/ShareCodes.h"
#include "platform/Pasteboard.h"
#include "platform/QrCodeDetector.h"
#include "ui/AppScreen.h"
#include "ui/QrCodeImage.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QFile>
#include <QUrl>
#include <QPainter>

namespace {
ShowCashViewController::QrReader& qrReader()
{
    static ShowCashViewController::QrReader reader;
    return reader;
}

ShareConfig platform(const QString& title, int code)
{
    ShareConfig config;
    config.title = title;
    config.platform = code;
    config.show = 1;
    return config;
}
} // namespace

ShowCashViewController::ShowCashViewController(const QString& inviteLink, QObject* parent)
    : BaseViewController(parent), m_inviteLink(inviteLink), m_amount(QStringLiteral("￥0.0"))
{
    m_code = QrCodeImage(m_inviteLink, 145);
}

ShowCashViewController::~ShowCashViewController()
{
    if (!m_pageFile.isEmpty())
        QFile::remove(m_pageFile);
}

void ShowCashViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("晒晒我的收入"));
    setRightItem(QString(), QStringLiteral("nav_more"));
    loadAmountMoney();
}

void ShowCashViewController::loadAmountMoney()
{
    m_amount = QString::asprintf("￥%0.2f", double(UserManger::manger()->user().amountMoney));
    drawPage();
    emit amountChanged();
}

QString ShowCashViewController::descriptionText() const
{
    return AppConfig::entry(ConfigManger::manger()->config().contentButtonText, QStringLiteral("shareIncomeDesc"));
}

ShowCashViewController::Layout ShowCashViewController::layout(double w)
{
    Layout l;
    l.logo = QRectF((w - 120) / 2, 15, 120, 35);
    l.caption = QRectF(0, l.logo.bottom() + 8, w, 25);
    l.total = QRectF(0, l.caption.bottom(), w, 35);
    l.picture = QRectF(0, l.total.bottom() + 5, w, w / 1.8);
    l.square = QRectF((w - 160) / 2, l.total.bottom() + 5 + w / 3.2, 160, 160);
    l.code = QRectF(l.square.center().x() - 72.5, l.square.center().y() - 72.5, 145, 145);
    l.description = QRectF(0, l.code.bottom() + 8, w, 20);
    l.slogan = QRectF(0, l.description.bottom() + 8, w, 20);
    l.button = QRectF(20, l.slogan.bottom() + 10, w - 40, 45);
    l.contentSize = QSizeF(w, l.button.top() + 45 + 20);
    return l;
}

QImage ShowCashViewController::composePage(const QSizeF& size) const
{
    const Layout l = layout(size.width());
    const qreal scale = 2;
    QImage page((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(scale);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor orange(255, 102, 0);
    QFont font = p.font();
    auto text = [&](const QRectF& r, const QString& t, const QColor& c, int px) {
        font.setPixelSize(px);
        p.setFont(font);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, t);
    };
    text(l.logo, QStringLiteral("雅洛"), orange, 24);
    text(l.caption, QStringLiteral("我在「雅洛」累积赚取了"), Qt::black, 15);
    text(l.total, m_amount, orange, 30);
    p.fillRect(l.picture, QColor(255, 214, 170));
    p.fillRect(l.square, Qt::white);
    p.drawImage(l.code, m_code);
    text(l.description, descriptionText(), Qt::black, 14);
    text(l.slogan, QStringLiteral("诚信可靠的手赚应用"), orange, 16);
    return page;
}

void ShowCashViewController::setQrReader(QrReader reader)
{
    qrReader() = std::move(reader);
}

QString ShowCashViewController::pageImage() const
{
    return m_pageFile.isEmpty() ? QString() : QUrl::fromLocalFile(m_pageFile).toString();
}

void ShowCashViewController::drawPage()
{
    // The view shows the same picture that is shared, drawn once per total into the caches.
    const QImage page = composePage(layout(AppScreen::width()).contentSize);
    const QString file = AppPaths::caches() + QStringLiteral("/income_page_%1.png").arg(++m_pageVersion);
    if (!m_pageFile.isEmpty())
        QFile::remove(m_pageFile);
    m_pageFile = page.save(file, "PNG") ? file : QString();
}

double ShowCashViewController::contentHeight() const
{
    return layout(AppScreen::width()).contentSize.height();
}

QRectF ShowCashViewController::buttonFrame() const
{
    return layout(AppScreen::width()).button;
}

QImage ShowCashViewController::captureScrollView() const
{
    const QSizeF content = layout(AppScreen::width()).contentSize;
    const QSizeF size(content.width(), content.height() - capturedTailPoints);
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    return composePage(size);
}

QList<ShareConfig> ShowCashViewController::platforms()
{
    QList<ShareConfig> shown = ShareSheet::shownPlatforms(ConfigManger::manger()->config().shareConfig);
    if (shown.isEmpty())
        shown = {platform(QStringLiteral("QQ"), ShareChannelQQ), platform(QStringLiteral("微信"), ShareChannelWeChat),
                 platform(QStringLiteral("朋友圈"), ShareChannelWeChatTimeline), platform(QStringLiteral("微博"), ShareChannelWeibo)};
    return shown;
}

void ShowCashViewController::share()
{
    m_shareImg = captureScrollView();
    m_object = ShareObject();
    m_object.share_id = QStringLiteral("noid");
    m_object.image = m_shareImg;
    ShareSheet* sheet = ShareSheet::initWithPlatforms(platforms(), AppScreen::width());
    sheet->setBlock([this](int code) { choose(code); });
    sheet->show();
}

void ShowCashViewController::choose(int code)
{
    switch (code) {
    case ShareChannelQZone:
        StatusHud::showError(QStringLiteral("该内容不支持分享到QQ空间"));
        break;
    case ShareChannelCopyLink:
        if (Pasteboard* board = Pasteboard::general())
            board->setString(m_inviteLink);
        StatusHud::showSuccess(QStringLiteral("复制成功"));
        break;
    default:
        ShareManger::manger()->shareWithType(code, m_object);
        break;
    }
}

void ShowCashViewController::longPressCodeView()
{
    const QImage page = captureScrollView();
    QString message;
    if (page.isNull()) {
        message = QStringLiteral("您还没有生成二维码");
    } else {
        // The platform's detector unless a reader was installed.
        const QString text = qrReader() ? qrReader()(page) : QrCodeDetector::shared()->detect(page);
        message = text.isNull() ? QStringLiteral("二维码不能识别") : text;
    }
    AlertRequest alert;
    alert.title = QStringLiteral("扫描结果");
    alert.message = message;
    alert.buttons = {QStringLiteral("确定")};
    ShowAlert(alert);
}

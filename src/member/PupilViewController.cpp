#include "member/PupilViewController.h"

#include "share/InviteShare.h"
#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "share/SystemShare.h"
#include "core/ConfigManger.h"
#include "core/LogCategories.h"
#include "core/UserManger.h"
#include "member/InvitePoster.h"
#include "model/ShareCodes.h"
#include "platform/Analytics.h"
#include "ui/QrCodeImage.h"
#include "ui/StatusHud.h"

#include <QPointer>

PupilViewController::PupilViewController(QObject* parent)
    : BaseViewController(parent)
    , m_assets(std::make_unique<InviteAssets>())
{
}

PupilViewController::~PupilViewController() = default;

QImage PupilViewController::shareImage() const
{
    return m_assets->shareImage();
}

QString PupilViewController::inviteLink()
{
    return InviteLink();
}

void PupilViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("tab_master"));
    setTitle(QStringLiteral("收徒计划"));
    // Drawn at twice its size, for the screen's pixel ratio.
    m_QRCodeImage = QrCodeImage(inviteLink(), qrCodeSize * 2);
    emit inviteCodeChanged();
}

void PupilViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    setRightItem(QString(), QStringLiteral("top_fx"));
    m_inviteCode = UserManger::manger()->user().memberId;
    emit inviteCodeChanged();
    downloadImage();
}

void PupilViewController::downloadImage()
{
    QPointer<PupilViewController> screen(this);
    m_assets->refresh(this, [screen] {
        if (screen)
            screen->drawShareToWXTimelineImage();
    });
}

void PupilViewController::drawShareToWXTimelineImage()
{
    if (!m_shareToWxTimelineImage.isNull())
        return;
    m_shareToWxTimelineImage = InvitePoster(m_assets->shareBackgroundImage(), inviteLink());
    if (!m_shareToWxTimelineImage.isNull())
        UserManger::manger()->setShareToWxTimelineImage(m_shareToWxTimelineImage);
}

QList<ShareConfig> PupilViewController::platforms()
{
    QList<ShareConfig> shown = ShareSheet::shownPlatforms(ConfigManger::manger()->config().shareConfig);
    if (!shown.isEmpty())
        return shown;
    const std::pair<int, const char*> fixed[] = {{ShareChannelQQ, "QQ"},
                                                 {ShareChannelWeChat, "微信"},
                                                 {ShareChannelWeChatTimeline, "朋友圈"},
                                                 {ShareChannelWeibo, "微博"}};
    for (const auto& [code, title] : fixed) {
        ShareConfig entry;
        entry.platform = code;
        entry.title = QString::fromUtf8(title);
        entry.show = 1;
        shown << entry;
    }
    return shown;
}

void PupilViewController::rightItemTapped()
{
    submit();
}

void PupilViewController::submit()
{
    const AppConfig& config = ConfigManger::manger()->config();
    ShareObject object;
    object.share_id = QStringLiteral("noid");
    if (config.share) {
        object.title = config.share->title;
        object.descri = config.share->descri;
    }
    // The icon in hand now: the cached one, or the download's once it has arrived (with or
    // without a background).
    object.image = shareImage();
    object.url = inviteLink();
    object.purpose = SharePurposeInvite;
    object.report = true;
    m_object = object;

    ShareSheet* sheet = ShareSheet::initWithPlatforms(platforms());
    QPointer<PupilViewController> screen(this);
    sheet->setBlock([screen](int code) {
        if (screen)
            screen->shareChosen(code);
    });
    sheet->show();
}

void PupilViewController::shareChosen(int code)
{
    if (code == ShareChannelWeChat || code == ShareChannelWeChatTimeline) {
        shareAction();
        return;
    }
    ShareManger::manger()->shareWithType(code, m_object);
}

void PupilViewController::shareAction()
{
    // The system sheet shares the poster alone: without one there is nothing to send yet.
    if (!InvitePosterReady(m_shareToWxTimelineImage))
        return;
    QPointer<PupilViewController> screen(this);
    SystemShare::shareInvite(m_shareToWxTimelineImage, m_type, [screen](int code) {
        if (screen)
            screen->m_type = code;
    });
}

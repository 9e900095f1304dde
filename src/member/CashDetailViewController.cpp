/*
 * Drives the income-details screen. The constructor wires the paged list to the income endpoint
 * and fixes, from configuration, whether the banner appears. viewDidLoad logs the visit and sets
 * the title, then creates and loads the banner only when it was decided shown. It then shows the
 * spinner and asks for page 1. The banner's shown signal is relayed as bannerImageChanged, so the
 * view rereads bannerImage.
 */
#include "member/CashDetailViewController.h"

#include "core/ConfigManger.h"
#include "member/MemberList.h"
#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "ui/StatusHud.h"

CashDetailViewController::CashDetailViewController(QObject* parent)
    : BaseViewController(parent)
    , m_list(new TypedPagedListModel<CashDetail>(this))
{
    // The last argument is true, so a failed page shows a toast even when the server gave no
    // answer, which means the no-network text appears on this screen.
    MemberList::setUp(m_list, this, QStringLiteral("api/journal/getMemberIncome"),
                      Interface::Method::POST, true);
    // Decided when the screen is made, so the view lays out once.
    const Ad& ad = ConfigManger::manger()->config().memberIncomeAd;
    m_bannerShown = ad.isOpen && !ad.adPositionId.isEmpty();
}

CashDetailViewController::~CashDetailViewController() = default;

void CashDetailViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("me_earnlist"));
    setTitle(QStringLiteral("收入明细"));
    if (m_bannerShown) {
        // The screen acts on none of the banner's reports; its view shows the picture.
        m_banner = Ads::createBanner();
        connect(m_banner.get(), &BannerAd::shown, this, &CashDetailViewController::bannerImageChanged);
        m_banner->load(ConfigManger::manger()->config().memberIncomeAd.adPositionId);
    }
    // MemberList's loadingChanged handler ends this spinner once the load stops.
    StatusHud::show();
    loadNew();
}

QVariant CashDetailViewController::bannerImage() const
{
    // Before the banner exists, or when it was never made, a null QImage is wrapped, so the view
    // always receives a QImage variant.
    return QVariant::fromValue(m_banner ? m_banner->creative() : QImage());
}

void CashDetailViewController::bannerTapped()
{
    // A tap before the creative is drawn does nothing, so the ad network is never told of a tap on
    // an empty banner.
    if (m_banner && !m_banner->creative().isNull())
        m_banner->tap();
}

void CashDetailViewController::loadNew()
{
    m_list->refresh();
}

void CashDetailViewController::loadMore()
{
    // The list is flat, so only the root index is asked; when no further page is known, the
    // footer's action does nothing.
    if (m_list->canFetchMore({}))
        m_list->fetchMore({});
}

/*
 * Runs the member tab. On load it shows the record UserManger holds, then, while auto-login is on,
 * loadDataSource() asks the server. applyAnswer() saves the reply and shows it through setUser(),
 * which updates the title, header and menu grid; it also updates the notice bar and may open a red
 * packet. A grid tap goes through ProfileMenu::actionFor() to a pushed screen, a web page, the
 * browser or signIn(), whose cards call share(). The shared poster is redrawn whenever
 * downloadImage() finishes refreshing its parts.
 */
#include "member/ProfileViewController.h"
#include "ui/OneLineText.h"

#include "core/ApiReply.h"
#include "share/InviteShare.h"
#include "share/SystemShare.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "member/MemberLinks.h"
#include "member/ProfileMenu.h"
#include "member/ReusableProfileHeaderView.h"
#include "member/ShowCashViewController.h"
#include "member/SystemEnvelope.h"
#include "member/YarroSiginAlertView.h"
#include "platform/Analytics.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/ScreenRegistry.h"
#include "ui/StatusHud.h"


#include <cmath>

ProfileViewController::ProfileViewController(double width, QObject* parent)
    : BaseViewController(parent)
    , m_width(width)
    , m_header(new ReusableProfileHeaderView(width, this))
    , m_menu(new ProfileMenuModel(this))
{
    // Screens the header opens go through push() too, so they also hide the bottom bar, or are
    // deleted when there is no navigation controller.
    m_header->setPush([this](BaseViewController* screen) { push(screen); });
    m_header->setAdShowBlock([this](bool shown) {
        // The ad banner changes headerHeight, whose notify signal is userChanged, hence the emit.
        m_loadAdSucess = shown;
        emit userChanged();
    });
}

ProfileViewController::~ProfileViewController()
{
    // A red packet still open when the tab goes away is dismissed with it; the QPointer is null if
    // the card is already gone.
    if (m_envelope)
        m_envelope->dismiss();
}

void ProfileViewController::updateTitle()
{
    // With no member id, the earlier title stays.
    if (!m_user.memberId.isEmpty())
        setTitle(QStringLiteral("我的邀请码(%1)").arg(oneLineText(m_user.memberId)));
}

void ProfileViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("tab_me"));
    // The stored record is shown first, so the tab is filled before the network answers.
    setUser(UserManger::manger()->user());
    // Logged out there is no member to ask for: the request would only earn a "login expired"
    // toast over the login screen that the tab bar brings up.
    if (UserManger::manger()->isAutoLogin())
        loadDataSource();
}

void ProfileViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    downloadImage();
}

void ProfileViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    // The logout runs before the check below, so that check sees the state after it.
    if (UserManger::manger()->isExit())
        UserManger::manger()->logout();
    if (UserManger::manger()->isAutoLogin())
        loadDataSource();
}

void ProfileViewController::tapTabBarAgain()
{
    // Tapping the selected tab again acts as a pull, and starts no new request while one is
    // running.
    beginRefreshing();
}

void ProfileViewController::beginRefreshing()
{
    if (m_refreshing)
        return;
    setRefreshing(true);
    refreshData();
}

void ProfileViewController::refreshData()
{
    loadDataSource();
}

void ProfileViewController::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    emit refreshingChanged();
}

double ProfileViewController::headerHeight() const
{
    // Block height, plus the banner when an ad loaded, plus a carousel strip at 170/640 of the
    // width; at width 375 the strip adds 375*170/640 = 99.609375.
    double height = m_loadAdSucess ? ReusableProfileHeaderView::blockHeight + ReusableProfileHeaderView::bannerHeight
                                   : ReusableProfileHeaderView::blockHeight;
    if (m_user.carousel && !m_user.carousel->isEmpty())
        height += m_width * 170 / 640;
    return height;
}

void ProfileViewController::loadDataSource()
{
    if (m_envelope) {
        // Cleared first because showRedPackage() opens nothing while m_envelope is set, so
        // otherwise the answer could not show a new packet.
        m_envelope->dismiss();
        m_envelope = nullptr;
    }
    const QString token = UserManger::manger()->user().token;
    RequestParameters parameters;
    // A null token is sent as an empty string rather than as a null value.
    parameters.set(QStringLiteral("token"), token.isNull() ? QString(QLatin1String("")) : token);
    // The answer goes through the first callback; the second clears the refreshing flag that
    // beginRefreshing() may have set.
    Interface::request(
        QStringLiteral("api/member/getMemberInfo"), Interface::Method::POST, parameters, this,
        [this](const QJsonValue& answer, const Error& error) {
            // The member shown and stored stays; the refresh says why nothing changed.
            // Only an answer that says it succeeded replaces the member.
            const ApiReply reply(answer, error);
            if (!reply.confirmed()) {
                showHint(reply.failureText());
                return;
            }
            applyAnswer(reply.object());
        },
        [this] { setRefreshing(false); });
}

void ProfileViewController::applyAnswer(const QJsonObject& reply)
{
    // The whole reply is written to usr.txt before the record is parsed from its "data".
    Interface::writeFile(reply, QStringLiteral("usr.txt"));
    setUser(makeRecord<User>(reply.value(QStringLiteral("data"))));
    // The first answer opens the bar if the notice has a title. Later answers only retitle a bar
    // that is still shown, so once the member has closed it, or the title is gone, it stays
    // closed.
    if (!m_tipOnce) {
        m_tipOnce = true;
        addTipWithString(m_user.notice);
    } else {
        const QString title = m_user.notice ? m_user.notice->value(QStringLiteral("title")).toString() : QString();
        if (m_tipShown && !title.isEmpty()) {
            m_tipTitle = oneLineText(title);
            emit tipChanged();
        } else {
            closeTip();
        }
    }
    // A packet is asked for when the member has a gift id or a campaign id.
    showRedPackage(!m_user.gift.id.isEmpty() || !m_user.campaign.id.isEmpty());
}

void ProfileViewController::setUser(const User& user)
{
    // Only this tab's copy changes; UserManger's record is not touched here.
    m_user = user;
    updateTitle();
    m_header->update(m_user);
    // The grid is rebuilt from appMyMenu, so a grid index in selectItem() is an index into the
    // same list.
    m_menu->setEntries(m_user.appMyMenu);
    emit userChanged();
}

void ProfileViewController::showRedPackage(bool show)
{
    // At most one card at a time: a call while one is shown does nothing.
    if (!show || m_envelope)
        return;
    // The campaign wins when both a campaign and a gift are present.
    if (!m_user.campaign.id.isEmpty())
        m_envelope = new SystemEnvelope(m_user.campaign);
    else if (!m_user.gift.id.isEmpty())
        m_envelope = new SystemEnvelope(m_user.gift);
    else
        return;
    m_envelope->show();
}

void ProfileViewController::addTipWithString(const std::optional<QJsonObject>& notice)
{
    const QString title = notice ? notice->value(QStringLiteral("title")).toString() : QString();
    // A notice without a title opens no bar and leaves m_tipShown as it was.
    if (title.isEmpty())
        return;
    m_tipTitle = oneLineText(title);
    m_tipShown = true;
    emit tipChanged();
}

void ProfileViewController::closeTip()
{
    // Only a change emits tipChanged.
    if (!m_tipShown)
        return;
    m_tipShown = false;
    emit tipChanged();
}

void ProfileViewController::showNoticeDetail()
{
    if (!m_user.notice)
        return;
    const QJsonObject notice = *m_user.notice;
    const QString title = notice.value(QStringLiteral("title")).toString();
    const QString url = notice.value(QStringLiteral("url")).toString();
    // Both title and url are needed; if either is missing, the tap does nothing.
    if (title.isEmpty() || url.isEmpty())
        return;
    const QString link = MemberLinks::withToken(url, UserManger::manger()->user().token);
    const QJsonValue type = notice.value(QStringLiteral("type"));
    // The type may come as a number or a numeric string, so 3 and "3" both open the browser.
    // Anything else, including a non-numeric string that converts to 0, opens the in-app web page.
    const int kind = type.isString() ? type.toString().toInt() : type.toInt();
    if (kind == 3)
        MemberLinks::openInBrowser(link);
    else
        push(new BaseWebController(link));
}

void ProfileViewController::push(BaseViewController* screen)
{
    // A null screen, such as one from a target with no maker, pushes nothing.
    if (!screen)
        return;
    screen->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller, the screen is scheduled for deletion instead of being
    // pushed.
    if (BaseNavigationController* navigation = navigationController())
        navigation->pushViewController(screen, true);
    else
        screen->deleteLater();
}

void ProfileViewController::selectItem(int index)
{
    // Out-of-range taps, such as one made after the menu shrank, are ignored.
    if (index < 0 || index >= m_user.appMyMenu.size())
        return;
    UserMenu& entry = m_user.appMyMenu[index];
    const bool contact = entry.key == QLatin1String("contactUs");
    // The rewritten url is stored back in the entry; because it no longer holds "%s", a later tap
    // leaves it unchanged.
    if (contact)
        entry.url = ProfileMenu::contactUrl(entry.url, ConfigManger::manger()->shortVersion());
    const ProfileMenu::Action action = ProfileMenu::actionFor(entry.key, entry.type);
    switch (action.kind) {
    case ProfileMenu::Kind::Nothing:
        break;
    case ProfileMenu::Kind::SignIn:
        signIn();
        break;
    case ProfileMenu::Kind::Web:
        gotoNomoarlVctr(entry);
        break;
    case ProfileMenu::Kind::Browser:
        MemberLinks::openInBrowser(entry.url);
        break;
    case ProfileMenu::Kind::Screen:
        // The registry gets both the entry's url and its name, and the registered screen decides
        // which of them it uses.
        push(ScreenRegistry::openScreen(action.screen, {.url = entry.url, .title = entry.name}));
        break;
    }
    // Logged for every tap on contactUs, whatever its action did; type 1 does nothing for that
    // key.
    if (contact)
        Analytics::event(QStringLiteral("me_connect"));
}

void ProfileViewController::gotoNomoarlVctr(const UserMenu& entry)
{
    auto* page = new BaseWebController(entry.url);
    // The entry's name, on one line, becomes the page title.
    page->setTitle(oneLineText(entry.name));
    push(page);
}

void ProfileViewController::signIn()
{
    RequestParameters parameters;
    parameters.set(QStringLiteral("token"), UserManger::manger()->user().token);
    Interface::request(
        QStringLiteral("api/member/signIn"), Interface::Method::POST, parameters, this,
        [this](const QJsonValue& answer, const Error& error) {
            const ApiReply reply(answer, error);
            // A confirmed sign-in shows the reward card with data.income, then reloads the member
            // so the new figures appear.
            if (reply.confirmed()) {
                auto* card = new YarroSiginAlertView;
                card->setIncome(reply.data().toObject().value(QStringLiteral("income")));
                // The card holds only a QPointer, so a tap after the tab is gone does nothing.
                card->setBlock([self = QPointer<ProfileViewController>(this)] {
                    if (self)
                        self->share();
                });
                card->show();
                loadDataSource();
            } else if (!reply.isNone() && reply.code() == ReplyCodeAlreadySignedIn) {
                auto* card = new YarroSiginedAlertView;
                card->setBlock([self = QPointer<ProfileViewController>(this)] {
                    if (self)
                        self->share();
                });
                card->show();
            } else {
                // Every other failure shows the reply's failure text.
                StatusHud::showError(reply.failureText());
            }
        });
}

void ProfileViewController::share()
{
    shareAction();
}

void ProfileViewController::shareAction()
{
    // The sheet's only item is the poster: without one there is nothing to share yet.
    if (!InvitePosterReady(m_shareToWxTimelineImage))
        return;
    // The sheet's callback stores its code in m_type, which the next share passes back.
    SystemShare::shareInvite(m_shareToWxTimelineImage, m_type, [this](int code) {
        m_type = code;
    });
}

void ProfileViewController::downloadImage()
{
    // The poster is redrawn each time the assets have refreshed, which viewWillAppear starts on
    // every appearance.
    m_assets.refresh(this, [this] { drawShareToWXTimelineImage(); });
}

void ProfileViewController::drawShareToWXTimelineImage()
{
    const QImage poster = InvitePoster(m_assets.shareBackgroundImage(), InviteLink());
    // A null poster keeps the previous one, both here and in UserManger.
    if (poster.isNull())
        return;
    m_shareToWxTimelineImage = poster;
    UserManger::manger()->setShareToWxTimelineImage(poster);
}

const QList<QVariantMap>& ProfileViewController::functionData()
{
    // Built once on the first call and cached in m_functionData.
    if (m_functionData.isEmpty()) {
        const std::pair<const char*, const char*> tiles[] = {
            {"profile_cash", "编辑资料"},    {"profile_record", "雅洛学堂"}, {"profile_rank", "唤醒徒弟"},
            {"profile_setting", "雅洛游戏"}, {"profile_hobby", "分享收徒"},  {"profile_contact", "收入排行"},
            {"profile_setting", "签到领钱"}, {"profile_hobby", "联系我们"},  {"profile_contact", "账号设置"},
        };
        for (const auto& [icon, des] : tiles)
            m_functionData << QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(icon)},
                                          {QStringLiteral("des"), QString::fromUtf8(des)}};
    }
    return m_functionData;
}

void ProfileViewController::clickShai()
{
    // The income page gets the same invite link the poster uses.
    push(new ShowCashViewController(InviteLink()));
}

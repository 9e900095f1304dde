#include "member/ReusableProfileHeaderView.h"
#include "ui/OneLineText.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "member/MemberLinks.h"
#include "platform/Ads.h"
#include "ui/ScreenRegistry.h"
#include "ui/BaseWebController.h"
#include "ui/PagedListModel.h"

#include <QJsonObject>
#include <QRegularExpression>

ReusableProfileHeaderView::ReusableProfileHeaderView(double width, QObject* parent)
    : QObject(parent)
    , m_width(width)
{
    const Ad& ad = ConfigManger::manger()->config().memberInfoAd;
    if (ad.isOpen && !ad.adPositionId.isEmpty()) {
        m_banner = Ads::createBanner();
        connect(m_banner.get(), &BannerAd::shown, this, [this] {
            m_bannerShown = true;
            emit bannerChanged();
            if (m_adShowBlock)
                m_adShowBlock(true);
        });
        m_banner->load(ad.adPositionId);
    }
}

ReusableProfileHeaderView::~ReusableProfileHeaderView() = default;

QVariant ReusableProfileHeaderView::bannerImage() const
{
    return QVariant::fromValue(m_banner && m_bannerShown ? m_banner->creative() : QImage());
}

void ReusableProfileHeaderView::bannerTapped()
{
    if (m_banner && m_bannerShown)
        m_banner->tap();
}

QUrl ReusableProfileHeaderView::avatar() const
{
    return PagedListModel::imageUrl(m_avatar);
}

QString ReusableProfileHeaderView::figure(const QString& text)
{
    static const QRegularExpression leadingNumber(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    const double value = match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0;
    return QString::asprintf("%.2f", value);
}

void ReusableProfileHeaderView::update(const User& user)
{
    m_avatar = user.avatar;
    m_authed = user.isAuth;
    m_balance = QString::asprintf("%.2f", double(user.money));
    m_today = figure(user.todayIncome);
    m_yesterday = figure(user.yesterdayIncome);
    // The count as stored; nothing rather than a placeholder when it is absent.
    m_pupilNum = user.pupilNum.isNull() ? QString(QLatin1String("")) : oneLineText(user.pupilNum);
    m_pupilIncome = figure(user.todayPupilPayIncome);
    m_carousel.clear();
    const User stored = UserManger::manger()->user();
    if (stored.carousel) {
        for (const QJsonValue& value : *stored.carousel) {
            const QJsonObject entry = value.toObject();
            m_carousel.append(PagedListModel::imageUrl(entry.value(QStringLiteral("imgUrl")).toString()).toString());
        }
    }
    emit changed();
}

QString ReusableProfileHeaderView::cashPageUrl(const User& user)
{
    QString page = user.cashUrl;
    if (page.isEmpty()) {
        // The service's own cash page, on the service's host and with its scheme: the token
        // that follows never travels unencrypted to a remote host.
        QUrl url = ApiSessionClient::sharedClient()->baseUrl();
        url.setPath(QStringLiteral("/v0/webapp/cash.html"));
        url.setQuery(QString());
        url.setFragment(QString());
        page = url.toString();
    }
    return MemberLinks::withToken(page, user.token);
}

void ReusableProfileHeaderView::pushTarget(const QString& name, const QString& url, const QString& title)
{
    BaseViewController* screen = ScreenRegistry::openScreen(name, {.url = url, .title = title});
    if (screen && m_push)
        m_push(screen);
}

void ReusableProfileHeaderView::cashAction()
{
    pushTarget(ScreenName::Withdrawal, cashPageUrl(UserManger::manger()->user()), QString());
}

void ReusableProfileHeaderView::incomeAction()
{
    pushTarget(ScreenName::IncomeDetails, QString(), QString());
}

void ReusableProfileHeaderView::showPupilIncome()
{
    pushTarget(ScreenName::IncomeDetails, QString(), QString());
}

void ReusableProfileHeaderView::showPupils()
{
    pushTarget(ScreenName::Pupils, QString(), QString());
}

void ReusableProfileHeaderView::completeUserProfile()
{
    pushTarget(ScreenName::ProfileForm, QString(), QStringLiteral("编辑资料资料"));
}

void ReusableProfileHeaderView::carouselTapped(int index)
{
    const User stored = UserManger::manger()->user();
    if (!stored.carousel || index < 0 || index >= stored.carousel->size())
        return;
    const QJsonObject entry = stored.carousel->at(index).toObject();
    const QString link = entry.value(QStringLiteral("clkUrl")).toString();
    const QJsonValue type = entry.value(QStringLiteral("type"));
    const int kind = type.isString() ? type.toString().toInt() : type.toInt();
    if (kind == 3) {
        MemberLinks::openInBrowser(link);
        return;
    }
    if (m_push)
        m_push(new BaseWebController(link));
}

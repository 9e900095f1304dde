#pragma once

#include "model/User.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class BannerAd;
class BaseViewController;

// The member tab's header: the member block (avatar with its badge, balance with the withdraw
// and income buttons, four figures), the carousel above it when the member has one, the banner
// ad below it when the configuration switches one on. It decides what its taps open; the tab
// gives it the way to push a screen.
class ReusableProfileHeaderView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The header belongs to the member tab")
    Q_PROPERTY(QUrl avatar READ avatar NOTIFY changed FINAL)
    Q_PROPERTY(bool authed READ authed NOTIFY changed FINAL)
    Q_PROPERTY(QString balance READ balance NOTIFY changed FINAL)
    Q_PROPERTY(QString todayIncome READ todayIncome NOTIFY changed FINAL)
    Q_PROPERTY(QString yesterdayIncome READ yesterdayIncome NOTIFY changed FINAL)
    Q_PROPERTY(QString pupilNum READ pupilNum NOTIFY changed FINAL)
    Q_PROPERTY(QString pupilIncome READ pupilIncome NOTIFY changed FINAL)
    Q_PROPERTY(QStringList carousel READ carousel NOTIFY changed FINAL)
    Q_PROPERTY(double carouselHeight READ carouselHeight NOTIFY changed FINAL)
    Q_PROPERTY(bool hasBanner READ hasBanner CONSTANT FINAL)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged FINAL)
    Q_PROPERTY(QVariant bannerImage READ bannerImage NOTIFY bannerChanged FINAL)
    Q_PROPERTY(double width READ width CONSTANT FINAL)
public:
    static constexpr double blockHeight = 189;
    static constexpr double bannerHeight = 50;

    explicit ReusableProfileHeaderView(double width, QObject* parent = nullptr);
    ~ReusableProfileHeaderView() override;

    using Push = std::function<void(BaseViewController* screen)>;
    void setPush(Push push) { m_push = std::move(push); }
    // Run with true once the banner ad has shown.
    void setAdShowBlock(std::function<void(bool)> block) { m_adShowBlock = std::move(block); }

    // Fills the block from the member; the carousel comes from the stored member.
    void update(const User& user);

    // The avatar's address, empty unless the image network may fetch it.
    QUrl avatar() const;
    bool authed() const { return m_authed; }
    QString balance() const { return m_balance; }
    QString todayIncome() const { return m_today; }
    QString yesterdayIncome() const { return m_yesterday; }
    QString pupilNum() const { return m_pupilNum; }
    QString pupilIncome() const { return m_pupilIncome; }
    // The carousel's image addresses (an empty one for an entry without a usable "imgUrl").
    QStringList carousel() const { return m_carousel; }
    double carouselHeight() const { return m_carousel.isEmpty() ? 0 : m_width * 170 / 640; }
    bool hasBanner() const { return m_banner != nullptr; }
    double width() const { return m_width; }
    BannerAd* banner() const { return m_banner.get(); }
    // The banner's picture (a QImage) once it has shown; a banner that has shown stays.
    bool bannerShown() const { return m_bannerShown; }
    QVariant bannerImage() const;
    // The member tapped the banner (the ad network opens its content).
    Q_INVOKABLE void bannerTapped();

    // "%.2f" of a figure sent as text; a text that does not start with a number reads as 0.
    static QString figure(const QString& text);

    // "我要提现": the member's cash page (or the service's own) with the token after "#".
    Q_INVOKABLE void cashAction();
    Q_INVOKABLE void incomeAction();
    Q_INVOKABLE void showPupilIncome();
    Q_INVOKABLE void showPupils();
    Q_INVOKABLE void completeUserProfile();
    Q_INVOKABLE void showTodayIncome() {}
    Q_INVOKABLE void showYesterdayIncome() {}
    // A carousel page: type 3 opens the system browser, any other the in-app page.
    Q_INVOKABLE void carouselTapped(int index);

    // The withdrawal page address for the member: "<page>#<token>"; the token goes only to the
    // service's own hosts.
    static QString cashPageUrl(const User& user);

signals:
    void changed();
    void bannerChanged();

private:
    void pushTarget(const QString& name, const QString& url, const QString& title);

    double m_width;
    Push m_push;
    std::function<void(bool)> m_adShowBlock;
    std::unique_ptr<BannerAd> m_banner;
    bool m_bannerShown = false;
    QString m_avatar;
    bool m_authed = false;
    QString m_balance = QStringLiteral("0.00");
    QString m_today = QStringLiteral("0.00");
    QString m_yesterday = QStringLiteral("0.00");
    QString m_pupilNum;
    QString m_pupilIncome = QStringLiteral("0.00");
    QStringList m_carousel;
};

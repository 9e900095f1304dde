#include "platform/Ads.h"

#include <QTimer>

namespace {
std::function<std::unique_ptr<SplashAd>()>& splashFactory()
{
    static std::function<std::unique_ptr<SplashAd>()> f;
    return f;
}
std::function<std::unique_ptr<BannerAd>()>& bannerFactory()
{
    static std::function<std::unique_ptr<BannerAd>()> f;
    return f;
}
} // namespace

std::unique_ptr<SplashAd> Ads::createSplash()
{
    if (splashFactory())
        return splashFactory()();
    return std::make_unique<DesktopSplashAd>();
}

std::unique_ptr<BannerAd> Ads::createBanner()
{
    if (bannerFactory())
        return bannerFactory()();
    return std::make_unique<DesktopBannerAd>();
}

void Ads::setFactories(std::function<std::unique_ptr<SplashAd>()> splash,
                       std::function<std::unique_ptr<BannerAd>()> banner)
{
    splashFactory() = std::move(splash);
    bannerFactory() = std::move(banner);
}

void DesktopSplashAd::loadAndShow(const QString&, int)
{
    QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("no ad network on the desktop")); });
}

void DesktopBannerAd::load(const QString&)
{
    QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("no ad network on the desktop")); });
}

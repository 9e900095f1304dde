/*
 * Decides how ads are made. Each create function uses the factory installed through setFactories
 * when there is one, else the desktop ad. setView updates picture and seconds left together and
 * emits a single viewChanged.
 */
#include "platform/Ads.h"

#include "platform/AdsDesktop.h"

namespace {
std::function<std::unique_ptr<SplashAd>()>& splashFactory()
{
    // Each factory is empty until setFactories sets it.
    static std::function<std::unique_ptr<SplashAd>()> f;
    return f;
}
std::function<std::unique_ptr<BannerAd>()>& bannerFactory()
{
    static std::function<std::unique_ptr<BannerAd>()> f;
    return f;
}
} // namespace

void SplashAd::setView(const QImage& creative, int secondsLeft)
{
    m_creative = creative;
    m_secondsLeft = secondsLeft;
    emit viewChanged();
}

std::unique_ptr<SplashAd> Ads::createSplash()
{
    // An empty std::function tests false, which selects the desktop ad.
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
    // Both factories are replaced together, so a call giving only the splash also clears the
    // banner factory.
    splashFactory() = std::move(splash);
    bannerFactory() = std::move(banner);
}

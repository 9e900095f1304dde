#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The ad network: a splash ad shown full-screen with a count-down, and banners for slot ids from
// the configuration. The desktop has no ad network: every ad reports failure on a later turn of the
// loop. Tests install a factory that makes FakeSplashAd / FakeBannerAd and script the reports.
class SplashAd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Loads the ad for the slot and shows it (inside the caller's overlay) with the count-down.
    virtual void loadAndShow(const QString& slotId, int countdownSeconds) = 0;
    // The member tapped the ad: open its content.
    virtual void openContent() = 0;

signals:
    void shown();
    void failed(const QString& reason);
    void countdownFinished();
    void closed();
    void clicked();
};

class BannerAd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void load(const QString& slotId) = 0;

signals:
    void loaded();
    // The banner is on screen (the member header grows by its height).
    void shown();
    void failed(const QString& reason);
    void clicked();
};

namespace Ads {
std::unique_ptr<SplashAd> createSplash();
std::unique_ptr<BannerAd> createBanner();
// Tests: factories for fakes; empty functions return to the desktop stand-ins.
void setFactories(std::function<std::unique_ptr<SplashAd>()> splash,
                  std::function<std::unique_ptr<BannerAd>()> banner = {});
} // namespace Ads

// Desktop stand-ins: no ad network, so they fail at once (on a later turn of the loop).
class DesktopSplashAd : public SplashAd
{
    Q_OBJECT
public:
    using SplashAd::SplashAd;
    void loadAndShow(const QString& slotId, int countdownSeconds) override;
    void openContent() override {}
};

class DesktopBannerAd : public BannerAd
{
    Q_OBJECT
public:
    using BannerAd::BannerAd;
    void load(const QString& slotId) override;
};

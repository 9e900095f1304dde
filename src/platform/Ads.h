#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The ad network: a splash ad shown full-screen with a count-down, and banners for slot ids from
// the configuration. An ad's view shows its creative (`creative()`; for the splash also the
// seconds left) and passes the member's taps back (`tap()`, `skip()`), which the ad reports as
// clicked and closed. On the desktop the ads come from a local stand-in (AdsDesktop.h); tests
// install a factory that makes FakeSplashAd / FakeBannerAd and script the reports.
class SplashAd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Loads the ad for the slot and shows it (inside the caller's overlay) with the count-down.
    virtual void loadAndShow(const QString& slotId, int countdownSeconds) = 0;
    // The member tapped the ad: open its content.
    virtual void openContent() = 0;

    // What the ad's view shows: null before the ad has shown.
    QImage creative() const { return m_creative; }
    int secondsLeft() const { return m_secondsLeft; }
    // The member tapped the creative (reported as clicked) or its skip button (closed).
    virtual void tap() { emit clicked(); }
    virtual void skip() { emit closed(); }

signals:
    void shown();
    void failed(const QString& reason);
    void countdownFinished();
    void closed();
    void clicked();
    // The creative or the seconds left changed.
    void viewChanged();

protected:
    void setView(const QImage& creative, int secondsLeft);

private:
    QImage m_creative;
    int m_secondsLeft = 0;
};

class BannerAd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void load(const QString& slotId) = 0;

    // What the banner's view shows: null before it has shown.
    QImage creative() const { return m_creative; }
    // The member tapped the banner: the ad network opens its content itself and reports a click.
    virtual void tap() { emit clicked(); }

signals:
    void loaded();
    // The banner is on screen (the member header grows by its height).
    void shown();
    void failed(const QString& reason);
    void clicked();

protected:
    void setCreative(const QImage& creative) { m_creative = creative; }

private:
    QImage m_creative;
};

namespace Ads {
std::unique_ptr<SplashAd> createSplash();
std::unique_ptr<BannerAd> createBanner();
// Tests: factories for fakes; empty functions return to the desktop stand-ins.
void setFactories(std::function<std::unique_ptr<SplashAd>()> splash,
                  std::function<std::unique_ptr<BannerAd>()> banner = {});
} // namespace Ads

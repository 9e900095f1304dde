#pragma once

#include "platform/Ads.h"

#include <QTimer>
#include <QUrl>

#include <optional>

// The desktop's ad network: a local stand-in (the sandbox's "sandbox/ads", given with
// "--ads-from") answers, for a slot id, with a creative: a picture and the link its content
// opens. Everything the stand-in is asked goes to this machine only, capped in size, without
// redirects. With no address every ad fails on a later turn of the loop, as with no network.
namespace DesktopAds {

// The stand-in's address: only http(s) on this machine is kept (false for another); an empty
// URL turns the ads off.
bool setSource(const QUrl& url);
QUrl source();

constexpr qint64 maxAnswerBytes = 16 * 1024;
constexpr qint64 maxImageBytes = 4 * 1024 * 1024;
constexpr int imageAllocationLimitMegabytes = 64;

struct Creative
{
    QUrl image;
    QUrl link;
};
// The creative of an answer {"code": 0, "data": {"image": URL, "link": URL}}: the picture on
// this machine, the link http or https; nothing for any other answer.
std::optional<Creative> readAnswer(const QByteArray& answer);

// Asks the stand-in for the slot's creative ("<source>?slot=<id>"), then fetches and decodes its
// picture. The completion runs once, on a later turn: the picture and the link, or a null
// picture and why it failed. Never after `context` died.
using Completion = std::function<void(const QImage& image, const QUrl& link, const QString& failure)>;
void fetch(const QString& slotId, const QObject* context, Completion completion);

// Tests: the splash count-down moves only when DesktopSplashAd::tick() is called.
void setTicksByHand(bool byHand);

} // namespace DesktopAds

// The splash ad: the slot's creative over the caller's overlay, counting down a second at a time;
// a tap asks the app to open the content, which the system browser shows.
class DesktopSplashAd : public SplashAd
{
    Q_OBJECT
public:
    explicit DesktopSplashAd(QObject* parent = nullptr);
    void loadAndShow(const QString& slotId, int countdownSeconds) override;
    void openContent() override;
    void skip() override;
    // One second of the count-down; at zero it reports the count-down over.
    void tick();

private:
    QTimer m_second;
    QUrl m_link;
};

// A banner: the slot's creative once it has loaded; a tap opens its content in the system
// browser, as the ad network does by itself, and reports the click.
class DesktopBannerAd : public BannerAd
{
    Q_OBJECT
public:
    using BannerAd::BannerAd;
    void load(const QString& slotId) override;
    void tap() override;

private:
    QUrl m_link;
};

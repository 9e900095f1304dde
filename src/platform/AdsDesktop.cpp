/*
 * Serves ads on the desktop from a source on this machine. setSource accepts only a loopback
 * address. fetch asks that source for a slot's creative, checks the JSON answer, then loads the
 * picture, also from this machine, and decodes it within a memory limit. The splash counts down
 * one second per timer tick and reports countdownFinished at zero; the banner reports loaded, then
 * shown. Taps open the ad's link in the browser. With no source set, both ads fail on a later
 * turn.
 */
#include "platform/AdsDesktop.h"

#include "core/ApiReply.h"
#include "core/LogCategories.h"
#include "platform/ImageDecode.h"
#include "platform/LoopbackFetch.h"
#include "platform/UrlOpener.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {
QUrl& sourceUrl()
{
    // Empty until setSource; empty means there are no ads.
    static QUrl url;
    return url;
}

bool& ticksByHand()
{
    // When set, the splash timer is never started, so the count-down moves only when tick() runs.
    static bool byHand = false;
    return byHand;
}

void openLink(const QUrl& link)
{
    if (link.isEmpty())
        return;
    qCInfo(lcApp) << "ads: the ad's content opens in the browser";
    UrlOpener::shared()->openUrl(link);
}
} // namespace

namespace DesktopAds {

bool setSource(const QUrl& url)
{
    // An empty URL is accepted and turns the ads off.
    if (!url.isEmpty() && !LoopbackFetch::isLoopbackUrl(url)) {
        qCWarning(lcApp) << "ads: refused to ask" << url.toDisplayString() << "(only this machine)";
        return false;
    }
    sourceUrl() = url;
    if (!url.isEmpty())
        qCInfo(lcApp) << "ads: desktop creatives from" << url.toDisplayString();
    return true;
}

QUrl source()
{
    return sourceUrl();
}

std::optional<Creative> readAnswer(const QByteArray& answer)
{
    // Oversized answers are refused before parsing.
    if (answer.size() > maxAnswerBytes)
        return std::nullopt;
    const ApiReply envelope(QJsonDocument::fromJson(answer).object(), Error());
    if (!envelope.confirmed())
        return std::nullopt;
    const QJsonObject data = envelope.data().toObject();
    const QUrl image(data.value(QStringLiteral("image")).toString(), QUrl::StrictMode);
    const QUrl link(data.value(QStringLiteral("link")).toString(), QUrl::StrictMode);
    // The link must be http or https with a host, so a "file:" link or one without a host is
    // refused.
    const bool webLink = link.isValid()
                         && (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https"))
                         && !link.host().isEmpty();
    // The picture must also be served from this machine.
    if (!LoopbackFetch::isLoopbackUrl(image) || !webLink)
        return std::nullopt;
    return Creative{image, link};
}

void fetch(const QString& slotId, const QObject* context, Completion completion)
{
    QUrl url = sourceUrl();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("slot"), slotId);
    url.setQuery(query);
    LoopbackFetch::get(url, maxAnswerBytes, context, [context, completion](const LoopbackFetch::Fetched& answer) {
        const std::optional<Creative> creative = answer.ok ? readAnswer(answer.body) : std::nullopt;
        if (!creative) {
            completion(QImage(), QUrl(), QStringLiteral("no creative for the slot"));
            return;
        }
        const QUrl link = creative->link;
        LoopbackFetch::get(creative->image, maxImageBytes, context,
                           [completion, link](const LoopbackFetch::Fetched& picture) {
                               // Decoding stops at the allocation limit; a failed or refused
                               // decode gives a null image, reported as a failure.
                               const QImage image = picture.ok
                                                        ? decodeImage(picture.body, imageAllocationLimitMegabytes)
                                                        : QImage();
                               if (image.isNull())
                                   completion(QImage(), QUrl(), QStringLiteral("the creative's picture did not load"));
                               else
                                   completion(image, link, QString());
                           });
    });
}

void setTicksByHand(bool byHand)
{
    ticksByHand() = byHand;
}

} // namespace DesktopAds

DesktopSplashAd::DesktopSplashAd(QObject* parent) : SplashAd(parent)
{
    // One tick per second.
    m_second.setInterval(1000);
    connect(&m_second, &QTimer::timeout, this, &DesktopSplashAd::tick);
}

void DesktopSplashAd::loadAndShow(const QString& slotId, int countdownSeconds)
{
    if (DesktopAds::source().isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("no ad network on the desktop")); });
        return;
    }
    DesktopAds::fetch(slotId, this, [this, countdownSeconds](const QImage& image, const QUrl& link,
                                                            const QString& failure) {
        if (image.isNull()) {
            qCInfo(lcApp) << "ads: splash ad failed:" << failure;
            emit failed(failure);
            return;
        }
        m_link = link;
        // A negative count-down is treated as zero.
        setView(image, qMax(0, countdownSeconds));
        emit shown();
        // With no seconds to count, the count-down finishes right after shown and the timer never
        // runs.
        if (secondsLeft() == 0) {
            emit countdownFinished();
            return;
        }
        if (!ticksByHand())
            m_second.start();
    });
}

void DesktopSplashAd::tick()
{
    // Ticks after zero are ignored.
    if (secondsLeft() <= 0)
        return;
    setView(creative(), secondsLeft() - 1);
    if (secondsLeft() == 0) {
        m_second.stop();
        emit countdownFinished();
    }
}

void DesktopSplashAd::skip()
{
    // Stopping the timer keeps a skipped splash from reporting countdownFinished later.
    m_second.stop();
    SplashAd::skip();
}

void DesktopSplashAd::openContent()
{
    openLink(m_link);
}

void DesktopBannerAd::load(const QString& slotId)
{
    if (DesktopAds::source().isEmpty()) {
        QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("no ad network on the desktop")); });
        return;
    }
    DesktopAds::fetch(slotId, this, [this](const QImage& image, const QUrl& link, const QString& failure) {
        if (image.isNull()) {
            qCInfo(lcApp) << "ads: banner failed:" << failure;
            emit failed(failure);
            return;
        }
        m_link = link;
        setCreative(image);
        emit loaded();
        emit shown();
    });
}

void DesktopBannerAd::tap()
{
    // The link is opened first, then the click is reported through BannerAd::tap().
    openLink(m_link);
    BannerAd::tap();
}

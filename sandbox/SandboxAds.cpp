/*
 * Serves ad creatives for the sandbox server. install registers the "sandbox/ads" route, and its
 * handler looks up the requested slot in the table that slotPictures builds from the server's
 * current configuration. The table maps each open slot id to a picture name. The reply points at
 * that picture and at a fixed landing page, both under the server's base URL. The table is rebuilt
 * on every request, so a changed configuration affects the very next answer.
 */
#include "SandboxAds.h"

#include "SandboxConfig.h"
#include "SandboxServer.h"

#include <QJsonObject>

namespace {
// Failure code for a slot with no creative.
constexpr int kNoAd = 1;

// A closed ad, with isOpen false or missing, yields an empty slot id, which slotPictures skips, so
// closed slots get no creative.
QString slotOf(const QJsonObject& ad)
{
    return ad.value(QStringLiteral("isOpen")).toBool() ? ad.value(QStringLiteral("adPositionId")).toString()
                                                       : QString();
}
} // namespace

SandboxAds::SandboxAds(SandboxServer* server) : m_server(server) {}

void SandboxAds::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("sandbox/ads"), [this](const SandboxRequest& r) { return creative(r); });
}

QHash<QString, QString> SandboxAds::slotPictures() const
{
    const QJsonObject config = m_server->config()->configuration();
    const QJsonObject ads = config.value(QStringLiteral("ad")).toObject();
    QHash<QString, QString> found;
    // A later entry overwrites an earlier one with the same slot id. For example, if openScreen
    // and memberInfo share id "7", then "7" maps to ad_banner_member.
    auto add = [&found](const QString& slot, const QString& picture) {
        if (!slot.isEmpty())
            found.insert(slot, picture);
    };
    // "adOpenScreen" is read from the configuration root; the other three ads come from its "ad"
    // object.
    add(slotOf(config.value(QStringLiteral("adOpenScreen")).toObject()), QStringLiteral("ad_splash"));
    add(slotOf(ads.value(QStringLiteral("openScreen")).toObject()), QStringLiteral("ad_splash_open"));
    add(slotOf(ads.value(QStringLiteral("memberInfo")).toObject()), QStringLiteral("ad_banner_member"));
    add(slotOf(ads.value(QStringLiteral("memberIncome")).toObject()), QStringLiteral("ad_banner_income"));
    return found;
}

SandboxReply SandboxAds::creative(const SandboxRequest& request)
{
    const QString slot = request.value(QStringLiteral("slot"));
    const QString picture = slotPictures().value(slot);
    // A missing slot parameter reads as empty and fails the same way as an unknown slot.
    if (slot.isEmpty() || picture.isEmpty())
        return SandboxReply::fail(kNoAd, QStringLiteral("没有这个广告位"));
    const QString base = m_server->baseText();
    // For example, a slot mapped to ad_banner_income gives the image
    // "<base>/img/ad_banner_income.png" and the link "<base>/h5/ad.html".
    return SandboxReply::ok(QJsonObject{{QStringLiteral("image"), QStringLiteral("%1/img/%2.png").arg(base, picture)},
                                        {QStringLiteral("link"), QStringLiteral("%1/h5/ad.html").arg(base)}});
}

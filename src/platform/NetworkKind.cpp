/*
 * Answers the network kind from a test's installed function when there is one, and otherwise from
 * the QNetworkInformation back-end that startMonitoring loads.
 */
#include "platform/NetworkKind.h"

#include <QNetworkInformation>

namespace {
std::function<QString()>& override()
{
    static std::function<QString()> f;
    return f;
}
} // namespace

void NetworkKind::startMonitoring()
{
    // With an override installed, or a back-end already loaded, nothing is loaded again.
    if (override() || QNetworkInformation::instance())
        return;
    QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

QString NetworkKind::current()
{
    if (override())
        return override()();
    const QNetworkInformation* info = QNetworkInformation::instance();
    // With no back-end loaded yet, or any reachability other than Online, the answer is "noFound".
    if (!info || info->reachability() != QNetworkInformation::Reachability::Online)
        return QStringLiteral("noFound");
    if (info->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        return QStringLiteral("3G");
    return QStringLiteral("wifi");
}

void NetworkKind::setOverride(std::function<QString()> kind)
{
    override() = std::move(kind);
}

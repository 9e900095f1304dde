#include "platform/PushService.h"

#include "core/LogCategories.h"

#include <QDebug>
#include <QTimer>

namespace {
std::shared_ptr<PushService>& installed()
{
    static std::shared_ptr<PushService> service;
    return service;
}
} // namespace

PushService* PushService::shared()
{
    auto& service = installed();
    if (!service)
        service = std::make_shared<DesktopPushService>();
    return service.get();
}

void PushService::setShared(std::shared_ptr<PushService> service)
{
    installed() = std::move(service);
}

void PushService::injectCustomMessage(const QJsonObject& message)
{
    emit customMessageReceived(message);
}

void DesktopPushService::registerForRemoteNotifications(const Registration& kinds)
{
    qCInfo(lcPush).nospace() << "push: registered for remote notifications (badge " << kinds.badge
                      << ", sound " << kinds.sound << ", alert " << kinds.alert
                      << "); no push network on the desktop";
}

void DesktopPushService::setAlias(const QString& alias, AliasCallback callback)
{
    qCInfo(lcPush) << "push: alias set on the desktop stand-in";
    if (!callback)
        return;
    QTimer::singleShot(0, this, [callback = std::move(callback), alias] {
        callback(0, QSet<QString>(), alias);
    });
}

// Custom push messages on any poll answer of the desktop push stand-in: the answer is split into
// its messages as the push service does, each message's "extras" read as the main screen does,
// and its route (a card, a details request, nothing) and its card's button action decided. The
// whole input is also taken as one message, as a push network would hand it over.
#include "FuzzSupport.h"

#include "app/MainViewController.h"
#include "model/YarroPushMessage.h"
#include "platform/PushService.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {
void decide(const QJsonObject& userInfo)
{
    const YarroPushMessage message = makeRecord<YarroPushMessage>(userInfo.value(QStringLiteral("extras")));
    // The kinds are checked on reading: nothing else may reach the card or the details table.
    if (message.messageType < YarroPushMessage::Notice || message.messageType > YarroPushMessage::Mission
        || message.buttonType < YarroPushMessage::ButtonNone || message.buttonType > YarroPushMessage::ButtonView)
        std::abort();
    const MainViewController::PushRoute route = MainViewController::pushRoute(message);
    using Route = MainViewController::PushRoute;
    if (route.kind == Route::Details && (route.detailPath.isEmpty() || route.idKey.isEmpty()))
        std::abort();
    if (route.kind == Route::Details && (message.type_value.isEmpty() || !message.pointsToItem()))
        std::abort();
    for (int tabs = 0; tabs <= 5; ++tabs)
        MainViewController::pushAction(message.buttonType, message.messageType, tabs);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (FuzzSupport::start(), true);
    Q_UNUSED(started);
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    const DesktopPushService::Poll poll = DesktopPushService::readPoll(bytes);
    for (const QJsonObject& message : poll.messages)
        decide(message);
    const QJsonDocument whole = QJsonDocument::fromJson(bytes);
    if (whole.isObject())
        decide(whole.object());
    return 0;
}

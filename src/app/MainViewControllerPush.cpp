// The main screen's push cards: custom messages become cards shown one at a time over the app.
#include "app/MainViewController.h"

#include "share/ArticleShare.h"
#include "content/ItemDetailViewController.h"
#include "core/ApiReply.h"
#include "core/Interface.h"
#include "image/ImageInfoViewController.h"
#include "core/LogCategories.h"
#include "core/UserManger.h"
#include "ui/AppScreen.h"
#include "ui/ImageLoader.h"
#include "ui/TabRoot.h"
#include "ui/WindowPresenter.h"

#include <QJsonObject>

#include <iterator>

namespace {
// The endpoint that returns an item's details, and the query key that carries the message's item
// id.
struct DetailRequest
{
    const char* path;
    const char* idKey;
};

// The detail request of each item kind (indexed by YarroPushMessage::MessageType).
constexpr DetailRequest kDetails[] = {
    {nullptr, nullptr},
    {"api/content/getContentDetail", "contentId"},
    {"api/imageMoney/getImageMoneyDetail", "imageMoneyId"},
    {"api/mission/getMissionDetail", "missionId"},
};

// The poster page of the message's image, presented with its close item.
void openImagePage(const TZImage& image)
{
    // A new page is built for each tap; setShowClose gives it the close item.
    auto* page = new ImageInfoViewController(image);
    page->setShowClose(true);
    WindowPresenter::shared()->present(page, true);
}
} // namespace

// Only the share and view buttons lead anywhere. An article opens the share panel or the detail
// page depending on the button, an image poster opens its page for either button, and a mission
// switches to the task tab only when the bar has exactly four tabs (with tabCount 3 it gives
// Nothing). Any other message type gives Nothing.
MainViewController::PushAction MainViewController::pushAction(int buttonType, int messageType, int tabCount)
{
    if (buttonType != YarroPushMessage::ButtonShare && buttonType != YarroPushMessage::ButtonView)
        return PushAction::Nothing;
    switch (messageType) {
    case YarroPushMessage::Article:
        return buttonType == YarroPushMessage::ButtonShare ? PushAction::ShareArticle : PushAction::OpenArticle;
    case YarroPushMessage::ImagePoster:
        return PushAction::OpenImage;
    case YarroPushMessage::Mission:
        return tabCount == 4 ? PushAction::ShowTaskTab : PushAction::Nothing;
    default:
        return PushAction::Nothing;
    }
}

MainViewController::PushRoute MainViewController::pushRoute(const YarroPushMessage& message)
{
    PushRoute route;
    // A message that does not point to an item needs no fetch and becomes a card straight away.
    if (!message.pointsToItem()) {
        route.kind = PushRoute::Card;
        return route;
    }
    // An item message without the item's id cannot ask for the item.
    const auto kinds = qsizetype(std::size(kDetails));
    // With kDetails holding four entries, a messageType of 4 or -1 is out of range, and so is an
    // empty type_value; the route is then returned without being set to Details.
    if (message.type_value.isEmpty() || message.messageType < 0 || message.messageType >= kinds)
        return route;
    route.kind = PushRoute::Details;
    route.detailPath = QString::fromLatin1(kDetails[message.messageType].path);
    route.idKey = QString::fromLatin1(kDetails[message.messageType].idKey);
    return route;
}

// m_messages holds QPointers, which become null once a card is deleted, so cards that are already
// gone are left out.
QList<YarroCommonMsgView*> MainViewController::messages() const
{
    QList<YarroCommonMsgView*> cards;
    for (const QPointer<YarroCommonMsgView>& card : m_messages) {
        if (card)
            cards.append(card);
    }
    return cards;
}

void MainViewController::didReceiveMessage(const QJsonObject& userInfo)
{
    if (!UserManger::manger()->isAutoLogin() || userInfo.isEmpty()) {
        qCInfo(lcPush) << "push: custom message dropped (logged out or no user info)";
        return;
    }
    // The message is built from the "extras" value of the user info.
    const YarroPushMessage message = makeRecord<YarroPushMessage>(userInfo.value(QStringLiteral("extras")));
    const PushRoute route = pushRoute(message);
    switch (route.kind) {
    case PushRoute::Card:
        presentCard(message);
        break;
    case PushRoute::Details:
        fetchDetails(message, route);
        break;
    case PushRoute::Drop:
        qCInfo(lcPush) << "push: item message without an id dropped";
        break;
    }
}

void MainViewController::fetchDetails(const YarroPushMessage& message, const PushRoute& route)
{
    // The waiting queue is capped: when maxWaitingCards messages are already waiting, the oldest
    // is dropped before the new one is added.
    if (m_detailsWaiting.size() >= maxWaitingCards) {
        m_detailsWaiting.removeFirst();
        qCInfo(lcPush) << "push: too many messages waiting for their details; the oldest dropped";
    }
    m_detailsWaiting.append({message, route});
    fetchWaitingDetails();
}

void MainViewController::fetchWaitingDetails()
{
    // No more than maxDetailsInFlight requests run at once. When a request finishes, its callback
    // frees a slot and calls this method again to start the next one.
    while (m_detailsInFlight < maxDetailsInFlight && !m_detailsWaiting.isEmpty()) {
        const DetailsToFetch next = m_detailsWaiting.takeFirst();
        RequestParameters parameters;
        parameters.set(QStringLiteral("token"), UserManger::manger()->user().token);
        parameters.set(next.route.idKey, next.message.type_value);
        // The count is raised before the request is sent, and the finish callback lowers it again.
        ++m_detailsInFlight;
        Interface::request(
            next.route.detailPath, Interface::Method::GET, parameters, this,
            [this, message = next.message](const QJsonValue& answer, const Error& error) {
                const ApiReply reply(answer, error);
                // An unconfirmed reply produces no card, but the finish callback still frees the
                // request's slot.
                if (!reply.confirmed()) {
                    qCInfo(lcPush) << "push: no details for the message; no card";
                    return;
                }
                YarroPushMessage filled = message;
                const QJsonValue data = reply.data();
                // An article fills home and an image poster fills image; any other item kind is
                // read into task.
                switch (filled.messageType) {
                case YarroPushMessage::Article:
                    filled.home = makeRecord<Home>(data);
                    break;
                case YarroPushMessage::ImagePoster:
                    filled.image = makeRecord<TZImage>(data);
                    break;
                default:
                    filled.task = makeRecord<Task>(data);
                    break;
                }
                presentCard(filled);
            },
            // Whatever the answer (none, -126 included), the next waiting message gets its turn.
            [this] {
                --m_detailsInFlight;
                fetchWaitingDetails();
            });
    }
}

void MainViewController::presentCard(const YarroPushMessage& message)
{
    // The card is parented to this controller. From here it is either shown at once or queued
    // behind the card on screen.
    auto* card = new YarroCommonMsgView(this);
    card->setMessage(message);
    card->setDelegate(this, this);
    if (!m_alertView) {
        m_messages.append(card);
        showCard(card);
        return;
    }
    m_messages.append(card);
    // The card on screen is the first; the oldest of those waiting behind it goes.
    if (m_messages.size() - 1 > maxWaitingCards) {
        YarroCommonMsgView* oldest = m_messages.takeAt(1);
        if (oldest)
            oldest->deleteLater();
        qCInfo(lcPush) << "push: too many cards waiting; the oldest dropped";
    }
}

void MainViewController::showCard(YarroCommonMsgView* card)
{
    // m_alertView marks a card as being on screen, and presentCard queues new cards while it is
    // set.
    m_alertView = card;
    card->show();
    // A waiting card holds no picture: the cover is fetched once the card is on screen.
    if (card->message().messageType == YarroPushMessage::Article)
        load(card);
}

void MainViewController::load(YarroCommonMsgView* card)
{
    // The QPointer means the callback does nothing if the card is deleted before the download
    // finishes; the loaded image is kept in the card's own message.
    const QPointer<YarroCommonMsgView> target(card);
    ImageLoader::download(QUrl(card->message().home.cover), card, [target](const QImage& image) {
        if (target)
            target->message().home.image = image;
    });
}

void MainViewController::closeFirstCard()
{
    // Only the list entry and the on-screen marker are cleared here; the card closes itself.
    if (!m_messages.isEmpty()) {
        m_messages.removeFirst();
        m_alertView = nullptr;
    }
}

void MainViewController::showNextCard()
{
    // Entries for cards that were deleted while they waited are skipped.
    while (!m_messages.isEmpty() && !m_messages.first())
        m_messages.removeFirst();
    if (m_messages.isEmpty())
        return;
    showCard(m_messages.first());
}

void MainViewController::yarroCommMsgViewButtonClose(const YarroPushMessage&)
{
    // The card on screen is taken off the list before the next one is shown.
    closeFirstCard();
    showNextCard();
}

void MainViewController::yarroCommMsgViewButtonClick(const YarroPushMessage& message)
{
    // The closed card leaves the list first. The next waiting card comes up only after the chosen
    // page has been presented.
    closeFirstCard();
    switch (pushAction(message.buttonType, message.messageType, tabCount())) {
    case PushAction::OpenArticle: {
        auto* page = new ItemDetailViewController(message.home, message.home.image);
        page->setShowClose(true);
        WindowPresenter::shared()->present(page, true);
        break;
    }
    case PushAction::ShareArticle:
        showMenu(message.home);
        break;
    case PushAction::OpenImage:
        openImagePage(message.image);
        break;
    case PushAction::ShowTaskTab:
        // The tab changes without moving the bar's marker, and the task page reloads.
        setSelectedIndex(TaskEntry);
        callReload(m_task);
        break;
    case PushAction::Nothing:
        break;
    }
    showNextCard();
}

void MainViewController::showMenu(const Home& article)
{
    // The share panel uses whatever cover image load() had stored in the message by the time of
    // the tap.
    ArticleShare::presentPanel(article, article.image, AppScreen::width());
}

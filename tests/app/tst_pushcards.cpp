// Push message cards: reading a message, the queue of cards (also when detail answers arrive out
// of order), the card's close and action buttons, and what each button opens.
#include "AppTestSupport.h"
#include "ServiceDouble.h"

#include "app/YarroCommonMsgView.h"
#include "content/ItemDetailViewController.h"
#include "share/ShareSheet.h"
#include "image/ImageInfoViewController.h"
#include "model/YarroPushMessage.h"
#include "platform/LoopbackFetch.h"
#include "ui/BaseNavigationController.h"
#include "ui/TabRoot.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Builds push extras with a fixed button label; type_value is added only for a non-null id, so
// extras(2, 3) has none while extras(4, 3, "") has one with an empty id.
QJsonObject extras(int type, int buttonType, const QString& id = {}, const QString& title = {})
{
    QJsonObject o{{"type", type}, {"buttonType", buttonType}, {"title", title}, {"button", "去看看"}};
    if (!id.isNull())
        o.insert("type_value", QJsonObject{{"id", id}});
    return o;
}
// Wraps extras as a push payload with fixed content, the shape used both by deliver and by the
// poll answers.
QJsonObject pushOf(const QJsonObject& e) { return QJsonObject{{"content", "x"}, {"extras", e}}; }

// A task-tab root that counts its reloads.
class CountingTaskRoot : public BaseViewController, public TabRoot
{
public:
    // Counts reload calls so the mission tests can see the task tab was refreshed; viewUrl is
    // empty because nothing is loaded.
    int reloads = 0;
    QUrl viewUrl() const override { return {}; }
    void reload(const QVariant&) override { ++reloads; }
};
} // namespace

class TestPushCards : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppShellEnvironment> m_env;
    // Scripted service double that answers the detail, image and poll endpoints, can hold answers
    // back and records each request.
    std::unique_ptr<ServiceDouble> m_service;
    std::unique_ptr<MainViewController> m_main;
    // The task root built by the factory that makeMain registers; null until the controller asks
    // for its task tab.
    CountingTaskRoot* m_task = nullptr;

    // Defaults to all four tabs, and turns auto-login on because messages delivered while logged
    // out make no card.
    MainViewController* makeMain(const QList<int>& shows = {1, 1, 1, 1})
    {
        installConfig({{"tabMenu", tabMenu(shows)}});
        UserManger::manger()->setAutoLogin(true);
        // Registered before construction, so the task tab root is a CountingTaskRoot whose reloads
        // the tests read.
        MainViewController::setRootFactory(MainViewController::TaskEntry, [this] {
            m_task = new CountingTaskRoot;
            return m_task;
        });
        PlaceholderViewController::fillEmptyTabs();
        m_main = std::make_unique<MainViewController>();
        m_main->loadViewIfNeeded();
        return m_main.get();
    }
    QStringList queueTitles() const
    {
        // Titles in queue order; the first belongs to the card on screen and the rest wait behind
        // it.
        QStringList titles;
        for (YarroCommonMsgView* card : m_main->messages())
            titles << card->title();
        return titles;
    }
    QString shownTitle() const { return m_main->alertView() ? m_main->alertView()->title() : QString(); }
    // Feeds the payload in as a custom message of the shared push service, the same path the poll
    // results take to the controller.
    void deliver(const QJsonObject& e) { PushService::shared()->injectCustomMessage(pushOf(e)); }

private slots:
    void init()
    {
        m_env = std::make_unique<AppShellEnvironment>();
        m_service = ServiceDouble::startedForApp();
        QVERIFY(m_service);
    }
    void cleanup()
    {
        WindowPresenter::resetForTests();
        m_main.reset();
        // Clears the controller's class-wide test state once the controller is gone; the service
        // is stopped only after that.
        MainViewController::resetForTests();
        m_service.reset();
        m_env.reset();
    }

    void readsTheMessage_data()
    {
        QTest::addColumn<QJsonObject>("extras");
        // messageType is one less than type for types 2 to 4 and 0 otherwise; buttonType keeps 1
        // to 3 and reads any other value as 0.
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<int>("messageType");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("idIsNull");
        QTest::newRow("notice") << QJsonObject{{"type", 1}, {"buttonType", 1}} << 1 << 0 << "" << true;
        QTest::newRow("article, numbers as texts")
            << QJsonObject{{"type", "2"}, {"buttonType", "2"}, {"type_value", QJsonObject{{"id", 12}}}} << 2 << 1 << "12" << false;
        QTest::newRow("poster") << QJsonObject{{"type", 3}, {"buttonType", 3}, {"type_value", QJsonObject{{"id", "7"}}}} << 3 << 2 << "7" << false;
        // A type_value object without an id gives an empty but non-null id, while an empty
        // type_value object leaves the id null.
        QTest::newRow("mission, id missing") << QJsonObject{{"type", 4}, {"buttonType", 9}, {"type_value", QJsonObject{{"x", 1}}}} << 0 << 3 << "" << false;
        QTest::newRow("out of range, empty type_value") << QJsonObject{{"type", 5}, {"buttonType", 0}, {"type_value", QJsonObject{}}} << 0 << 0 << "" << true;
        // Values of the wrong JSON kind read as 0 and a null id.
        QTest::newRow("wrong kinds") << QJsonObject{{"type", QJsonArray{2}}, {"buttonType", true}, {"type_value", "12"}} << 0 << 0 << "" << true;
    }
    void readsTheMessage()
    {
        QFETCH(QJsonObject, extras);
        QFETCH(int, buttonType);
        QFETCH(int, messageType);
        QFETCH(QString, id);
        QFETCH(bool, idIsNull);
        const auto m = makeRecord<YarroPushMessage>(extras);
        QCOMPARE(m.buttonType, buttonType);
        QCOMPARE(m.messageType, messageType);
        QCOMPARE(m.type_value.isNull(), idIsNull);
        QCOMPARE(m.type_value, id);
    }
    void textFieldsOfOtherKindsReadAsAbsent()
    {
        // A non-string title or button reads as null rather than as converted text.
        const auto m = makeRecord<YarroPushMessage>(
            QJsonObject{{"title", 5}, {"button", QJsonObject{}}, {"titleIco", "http://x/i.png"}});
        QVERIFY(m.title.isNull());
        QVERIFY(m.button.isNull());
        QCOMPARE(m.titleIco, QStringLiteral("http://x/i.png"));
        // No extras at all: an untitled notice card.
        const auto none = makeRecord<YarroPushMessage>(QJsonValue());
        // Even a null extras value parses, as a notice.
        QCOMPARE(none.messageType, int(YarroPushMessage::Notice));
    }

    void noticesWaitInTurn()
    {
        makeMain();
        // Notices need no detail request, so each becomes a card at once, in delivery order.
        deliver(extras(1, 1, {}, "one"));
        deliver(extras(1, 1, {}, "two"));
        QCOMPARE(queueTitles(), (QStringList{"one", "two"}));
        QCOMPARE(shownTitle(), QStringLiteral("one"));
        QVERIFY(m_main->messages().at(0)->isShown());
        QVERIFY(!m_main->messages().at(1)->isShown());

        YarroCommonMsgView* first = m_main->alertView();
        first->closeAction();
        // The next card is up at once while the closed one fades out.
        QCOMPARE(shownTitle(), QStringLiteral("two"));
        QVERIFY(m_main->alertView()->isShown());
        QVERIFY(first->isDismissing());

        // A card delivered while another is shown waits at the back of the queue.
        deliver(extras(1, 1, {}, "three"));
        QCOMPARE(queueTitles(), (QStringList{"two", "three"}));
        QCOMPARE(shownTitle(), QStringLiteral("two"));
        // The button on a notice only dismisses it, and the next card takes the screen.
        m_main->alertView()->buttonAction();
        QCOMPARE(queueTitles(), (QStringList{"three"}));
        QCOMPARE(shownTitle(), QStringLiteral("three"));
        m_main->alertView()->closeAction();
        QVERIFY(m_main->messages().isEmpty());
        QVERIFY(!m_main->alertView());
    }

    void cardsFollowTheOrderOfTheDetailAnswers()
    {
        makeMain();
        // The article's detail answer is held back, while the mission's is answered at once.
        m_service->setAnswer("api/content/getContentDetail",
                             ScriptedAnswer::envelope(0, {}, QJsonObject{{"id", 12}, {"title", "文"}}).heldBack());
        m_service->setAnswer("api/mission/getMissionDetail",
                             ScriptedAnswer::envelope(0, {}, QJsonObject{{"id", 3}, {"title", "任"}}));
        deliver(extras(2, 3, "12", "article"));
        deliver(extras(4, 3, "3", "mission"));
        // Only the mission has its detail, so it is the only card although it was delivered
        // second.
        QTRY_COMPARE(queueTitles(), (QStringList{"mission"}));
        // Releases the one held answer; the article card then joins behind the mission.
        QCOMPARE(m_service->releaseHeld(), 1);
        QTRY_COMPARE(queueTitles(), (QStringList{"mission", "article"}));
        QCOMPARE(shownTitle(), QStringLiteral("mission"));
        // Each card carries the detail it was built from: task for a mission, home for an article.
        QCOMPARE(m_main->messages().at(0)->message().task.title, QStringLiteral("任"));
        QCOMPARE(m_main->messages().at(1)->message().home.title, QStringLiteral("文"));

        // Detail requests name the item by its id and carry a token.
        const RecordedRequest article = m_service->requestsTo("api/content/getContentDetail").value(0);
        QCOMPARE(article.parameter("contentId"), QStringLiteral("12"));
        QVERIFY(article.hasParameter("token"));
        QCOMPARE(m_service->requestsTo("api/mission/getMissionDetail").value(0).parameter("missionId"),
                 QStringLiteral("3"));
    }

    // The desktop push stand-in's poll answer: only a success's object entries, in order.
    void pollAnswers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QStringList>("alerts");
        // Builds a poll answer; code is left out when passed as Undefined, and notifications only
        // when not null, which is their default.
        auto poll = [](const QJsonValue& code, const QJsonValue& messages, const QJsonValue& notifications = {}) {
            QJsonObject data{{"messages", messages}};
            if (!notifications.isNull())
                data.insert("notifications", notifications);
            QJsonObject envelope{{"data", data}};
            if (!code.isUndefined())
                envelope.insert("code", code);
            return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
        };
        const QJsonObject a{{"content", "a"}};
        const QJsonObject remote{{"aps", QJsonObject{{"alert", "r"}}}};
        // Entries that are not objects are skipped, and the object entries keep their order.
        QTest::newRow("two, odd entries skipped")
            << poll(0, QJsonArray{a, 7, "b", QJsonValue::Null, QJsonObject{{"content", "c"}}})
            << QStringList{"a", "c"} << QStringList();
        // Notifications are read through aps.alert, and string entries among them are skipped.
        QTest::newRow("messages and notifications")
            << poll(0, QJsonArray{a}, QJsonArray{remote, "x", remote}) << QStringList{"a"} << QStringList{"r", "r"};
        // A notifications value that is not a list is ignored, while the messages still count.
        QTest::newRow("notifications not a list") << poll(0, QJsonArray{a}, remote) << QStringList{"a"} << QStringList();
        // A non-zero code, a missing code, text that is not JSON, or messages that are not a list
        // give nothing at all.
        QTest::newRow("failure") << poll(1, QJsonArray{a}, QJsonArray{remote}) << QStringList() << QStringList();
        QTest::newRow("no code") << poll(QJsonValue::Undefined, QJsonArray{a}) << QStringList() << QStringList();
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList() << QStringList();
        QTest::newRow("messages not a list") << poll(0, a) << QStringList() << QStringList();
        // A pad of maxPollBytes characters makes the answer larger than the limit, so the whole
        // poll is dropped.
        const QString pad(DesktopPushService::maxPollBytes, u'x');
        QTest::newRow("too big") << poll(0, QJsonArray{QJsonObject{{"content", "a"}, {"pad", pad}}}, QJsonArray{remote})
                                 << QStringList() << QStringList();
    }
    void pollAnswers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, contents);
        QFETCH(QStringList, alerts);
        // readPoll is a static parser, so this test makes no request.
        const DesktopPushService::Poll poll = DesktopPushService::readPoll(answer);
        QStringList got;
        for (const QJsonObject& message : poll.messages)
            got << message.value("content").toString();
        QCOMPARE(got, contents);
        QStringList gotAlerts;
        for (const QJsonObject& userInfo : poll.notifications)
            gotAlerts << userInfo.value("aps").toObject().value("alert").toString();
        QCOMPARE(gotAlerts, alerts);
    }

    void messagesThatMakeNoCard_data()
    {
        // requests is the number of detail requests the message should cause.
        QTest::addColumn<QJsonObject>("push");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<int>("requests");
        // Every answer is a failure here, so the item is asked for once and makes no card.
        QTest::newRow("detail refused") << pushOf(extras(3, 3, "404")) << true << 1;
        // An item without an id, or with an empty one, is not asked for at all.
        QTest::newRow("item without type_value") << pushOf(extras(2, 3)) << true << 0;
        QTest::newRow("item with an empty id") << pushOf(extras(4, 3, "")) << true << 0;
        QTest::newRow("logged out") << pushOf(extras(1, 1)) << false << 0;
        QTest::newRow("no user info") << QJsonObject() << true << 0;
    }
    void messagesThatMakeNoCard()
    {
        QFETCH(QJsonObject, push);
        QFETCH(bool, loggedIn);
        QFETCH(int, requests);
        makeMain();
        // Every request without its own answer gets failure code 1.
        m_service->setDefaultAnswer(ScriptedAnswer::envelope(1, "没有"));
        // A notice card delivered while logged in shows that no other card joins the queue.
        deliver(extras(1, 1, {}, "waiting"));
        UserManger::manger()->setAutoLogin(loggedIn);
        PushService::shared()->injectCustomMessage(push);
        // Waits until the double has answered everything, then delivers anything queued to the
        // controller.
        QVERIFY(m_service->settle());
        flushQueuedDeliveries();
        QCOMPARE(int(m_service->requests().size()), requests);
        QCOMPARE(queueTitles(), (QStringList{"waiting"}));
        // A message dropped while logged out stays dropped after a login.
        UserManger::manger()->setAutoLogin(true);
        // Flushing again gives a queued message a chance to reappear after the login.
        flushQueuedDeliveries();
        QCOMPARE(queueTitles(), (QStringList{"waiting"}));
    }

    // A caller that goes away while its fetch is under way is not called back, not even with a
    // failure: the push stand-in is torn down with its poll pending when the app quits.
    void fetchOutlivedByItsCaller()
    {
        // The poll answer is held back, so the caller can be deleted while its fetch is open.
        m_service->setAnswer("push/poll", ScriptedAnswer::envelope(0, {}, QJsonObject()).heldBack());
        int calls = 0;
        auto* caller = new QObject;
        LoopbackFetch::get(m_service->url().resolved(QUrl("push/poll")), 1024, caller,
                           [&calls](const LoopbackFetch::Fetched&) { ++calls; });
        QTRY_COMPARE(m_service->heldCount(), 1);
        // Deleted before the answer is released, so the answer arrives after its caller is gone.
        delete caller;
        QVERIFY(m_service->releaseOldestHeld());
        // Gives a queued callback time to run before checking that it did not.
        QTest::qWait(50);
        QCOMPARE(calls, 0);

        // The push stand-in itself, dropped mid-poll.
        auto desktop = std::make_shared<DesktopPushService>();
        QVERIFY(desktop->pollFrom(m_service->url().resolved(QUrl("push/poll")), 200));
        QTRY_COMPARE(m_service->heldCount(), 1);
        // Drops the last reference while the poll waits; the held answer is released afterwards.
        desktop.reset();
        QVERIFY(m_service->releaseOldestHeld());
    }

    // A flood of item messages in one poll of the desktop stand-in: a few detail requests at a
    // time, a bounded queue that keeps the newest, cards in order, and a cover only for the card
    // on screen.
    void floodStaysBounded()
    {
        auto desktop = std::make_shared<DesktopPushService>();
        // The desktop service becomes the shared push service, so its poll results reach the
        // controller.
        PushService::setShared(desktop);
        makeMain();
        const QString detail = QStringLiteral("api/content/getContentDetail");
        // Covers are served as a real 40 by 30 PNG, so the cards can decode an image.
        m_service->setAnswer("img/cover.png", ScriptedAnswer::raw(pngData(40, 30), "image/png"));
        const QString coverUrl = m_service->url().resolved(QUrl("img/cover.png")).toString();
        // Detail answers are held back, so the test decides when each one arrives.
        m_service->setAnswer(detail, ScriptedAnswer::envelope(
                                         0, {}, QJsonObject{{"id", 1}, {"url", "about:blank"}, {"cover", coverUrl}})
                                         .heldBack());

        constexpr int flood = 1000;
        QJsonArray messages;
        for (int i = 1; i <= flood; ++i)
            messages.append(pushOf(extras(2, 3, QString::number(i), QStringLiteral("m%1").arg(i))));
        const QByteArray poll = QJsonDocument(QJsonObject{{"code", 0}, {"data", QJsonObject{{"messages", messages}}}})
                                    .toJson(QJsonDocument::Compact);
        // The flood fits under the poll size limit, so it is not dropped whole the way the too-big
        // poll answer is.
        QVERIFY(poll.size() < DesktopPushService::maxPollBytes);
        // The first poll returns the flood, and later polls get an empty list.
        m_service->enqueue("push/poll", ScriptedAnswer::raw(poll, "application/json"));
        m_service->setAnswer("push/poll", ScriptedAnswer::envelope(0, {}, QJsonObject{{"messages", QJsonArray()}}));
        LogCapture log;
        QVERIFY(desktop->pollFrom(m_service->url().resolved(QUrl("push/poll")), 200));

        const int inFlight = MainViewController::maxDetailsInFlight;
        const int kept = MainViewController::maxWaitingCards;
        // With every detail held back, only maxDetailsInFlight requests go out, and
        // maxWaitingCards further messages wait for a turn.
        QTRY_COMPARE(m_service->heldCount(), inFlight);
        QVERIFY(m_service->settle());
        QCOMPARE(int(m_service->requestsTo(detail).size()), inFlight);
        QCOMPARE(m_main->detailsWaiting(), kept);
        // One answer at a time: the next waiting message is asked for only then.
        const int asked = inFlight + kept;
        // Releases held answers one at a time, oldest first, until none is left. asked counts
        // every request the flood can cause, in flight plus waiting; for example, with 4 in flight
        // and 10 kept, asked is 14, and after 12 releases only 2 remain, so 2 are held and 2 are
        // in flight.
        for (int released = 1; m_service->releaseOldestHeld(); ++released) {
            // The answer was taken in when the app has as many requests under way as are held.
            const int running = qMin(inFlight, asked - released);
            QTRY_VERIFY(m_service->heldCount() == running && m_main->detailsInFlight() == running);
        }
        // Exactly the messages in flight plus the kept ones were asked for; the others were
        // dropped before any request.
        QCOMPARE(int(m_service->requestsTo(detail).size()), asked);

        // The first card stays on screen; behind it the newest cards wait, oldest first.
        QStringList expected{"m1"};
        // The newest kept messages, up to m1000, wait behind m1.
        for (int i = flood - kept + 1; i <= flood; ++i)
            expected << QStringLiteral("m%1").arg(i);
        QTRY_COMPARE(queueTitles(), expected);
        // Dropping the oldest message is logged.
        QVERIFY(log.messages().filter("oldest dropped").size() > 0);

        // Only the card on screen holds its decoded cover.
        QTRY_VERIFY(!m_main->alertView()->message().home.image.isNull());
        for (YarroCommonMsgView* waiting : m_main->messages().mid(1))
            QVERIFY(waiting->message().home.image.isNull());
        // Closing puts the next card on screen and only then loads its cover; the card behind it
        // stays without one.
        m_main->alertView()->closeAction();
        QCOMPARE(shownTitle(), expected.at(1));
        QTRY_VERIFY(!m_main->alertView()->message().home.image.isNull());
        QVERIFY(m_main->messages().at(1)->message().home.image.isNull());
    }

    // The card's pictures go to the image network only when it may fetch them.
    void cardImagesAreFiltered_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("kept");
        QTest::newRow("https") << "https://img.example.com/a.png" << true;
        QTest::newRow("http on this machine") << "http://127.0.0.1:8080/a.png" << true;
        QTest::newRow("plain http elsewhere") << "http://img.example.com/a.png" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("bare path") << "/dev/zero" << false;
        QTest::newRow("resource") << "qrc:/Yarrowlet/assets/msg_close.svg" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    }
    void cardImagesAreFiltered()
    {
        QFETCH(QString, address);
        QFETCH(bool, kept);
        YarroCommonMsgView card;
        // titleIco and contentIco get the same address and are filtered alike.
        card.setMessage(makeRecord<YarroPushMessage>(QJsonObject{{"type", 2}, {"titleIco", address}, {"contentIco", address}}));
        QCOMPARE(card.iconUrl(), kept ? QUrl(address) : QUrl());
        QCOMPARE(card.contentUrl(), kept ? QUrl(address) : QUrl());
    }

    void buttonMatrix_data()
    {
        // As the row names use them, buttonType 3 is view, 2 share, 1 close only and 0 no button,
        // and messageType 1 is article, 2 poster, 3 mission and 0 notice.
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<int>("messageType");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("action");
        using A = MainViewController::PushAction;
        QTest::newRow("view article") << 3 << 1 << 4 << int(A::OpenArticle);
        QTest::newRow("share article") << 2 << 1 << 4 << int(A::ShareArticle);
        QTest::newRow("view poster") << 3 << 2 << 4 << int(A::OpenImage);
        // On a poster, share opens the poster page just as view does.
        QTest::newRow("share poster opens it too") << 2 << 2 << 4 << int(A::OpenImage);
        QTest::newRow("view mission, 4 tabs") << 3 << 3 << 4 << int(A::ShowTaskTab);
        QTest::newRow("share mission, 4 tabs") << 2 << 3 << 4 << int(A::ShowTaskTab);
        // A mission opens the task tab only when there are four tabs; with three, the button does
        // nothing.
        QTest::newRow("view mission, 3 tabs") << 3 << 3 << 3 << int(A::Nothing);
        QTest::newRow("view notice") << 3 << 0 << 4 << int(A::Nothing);
        QTest::newRow("share notice") << 2 << 0 << 4 << int(A::Nothing);
        QTest::newRow("close only article") << 1 << 1 << 4 << int(A::Nothing);
        QTest::newRow("no button poster") << 0 << 2 << 4 << int(A::Nothing);
    }
    void buttonMatrix()
    {
        QFETCH(int, buttonType);
        QFETCH(int, messageType);
        QFETCH(int, tabs);
        QFETCH(int, action);
        // pushAction is static, so the table is checked without building a controller.
        QCOMPARE(int(MainViewController::pushAction(buttonType, messageType, tabs)), action);
    }

    void viewArticleOpensTheArticlePage()
    {
        makeMain();
        m_service->setAnswer("api/content/getContentDetail",
                             ScriptedAnswer::envelope(0, {}, QJsonObject{{"id", 12}, {"url", "about:blank"}}));
        // extras(2, 3, ...) is an article with a view button.
        deliver(extras(2, 3, "12", "a"));
        QTRY_VERIFY(m_main->alertView());
        m_main->alertView()->buttonAction();
        BaseNavigationController* nav = WindowPresenter::shared()->presentedNavigation();
        QVERIFY(nav);
        auto* page = qobject_cast<ItemDetailViewController*>(nav->topViewController());
        QVERIFY(page);
        // The page for item 12 is pushed onto a presented stack and shows a close button.
        QCOMPARE(page->home().id, QStringLiteral("12"));
        QVERIFY(page->showClose());
    }

    void imageCardOpensThePosterPage()
    {
        makeMain();
        m_service->setAnswer("api/imageMoney/getImageMoneyDetail",
                             ScriptedAnswer::envelope(0, {}, QJsonObject{{"id", 7}, {"income", "0.5"}}));
        deliver(extras(3, 2, "7", "poster")); // a share button opens the poster page too
        QTRY_VERIFY(m_main->alertView());
        // The poster's detail is requested by imageMoneyId.
        QCOMPARE(m_service->requestsTo("api/imageMoney/getImageMoneyDetail").value(0).parameter("imageMoneyId"),
                 QStringLiteral("7"));
        m_main->alertView()->buttonAction();
        BaseNavigationController* nav = WindowPresenter::shared()->presentedNavigation();
        QVERIFY(nav);
        auto* page = qobject_cast<ImageInfoViewController*>(nav->topViewController());
        QVERIFY(page);
        QVERIFY(page->image());
        // The page gets the image record built from the detail, with id 7.
        QCOMPARE(page->image()->tz_id, QStringLiteral("7"));
        QVERIFY(page->showClose());
    }

    void shareArticleOpensThePanel()
    {
        makeMain();
        m_service->setAnswer("api/content/getContentDetail",
                             ScriptedAnswer::envelope(0, {}, QJsonObject{{"id", 12}, {"url", "about:blank"}}));
        deliver(extras(2, 2, "12", "a"));
        QTRY_VERIFY(m_main->alertView());
        m_main->alertView()->buttonAction();
        bool panel = false;
        for (QObject* popup : Overlays::shared()->popups())
            panel = panel || qobject_cast<ShareSheet*>(popup);
        QVERIFY(panel);
        QVERIFY(!WindowPresenter::shared()->presentedNavigation());
    }

    void missionCardSelectsTheTaskTab_data()
    {
        QTest::addColumn<QList<int>>("shows");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("reloads");
        // With four tabs the task tab sits at position 2 and reloads once; with the image tab
        // hidden the button does nothing, so the selection stays on 0.
        QTest::newRow("four tabs") << QList<int>{1, 1, 1, 1} << 2 << 1;
        QTest::newRow("three tabs") << QList<int>{1, 0, 1, 1} << 0 << 0;
    }
    void missionCardSelectsTheTaskTab()
    {
        QFETCH(QList<int>, shows);
        QFETCH(int, selected);
        QFETCH(int, reloads);
        makeMain(shows);
        m_service->setAnswer("api/mission/getMissionDetail", ScriptedAnswer::envelope(0, {}, QJsonObject{{"id", 3}}));
        deliver(extras(4, 3, "3", "m"));
        QTRY_VERIFY(m_main->alertView());
        // Records the marker before the button, so the later check shows the button does not move
        // it.
        const double marker = m_main->markerLeft();
        m_main->alertView()->buttonAction();
        QCOMPARE(m_main->selectedIndex(), selected);
        QCOMPARE(m_task->reloads, reloads);
        QCOMPARE(m_main->markerLeft(), marker);
        // The button also removes the card, which leaves the queue empty.
        QVERIFY(m_main->messages().isEmpty());
    }
};

QTEST_MAIN(TestPushCards)
#include "tst_pushcards.moc"

// Fault drill of the member tab and the member pages under every fault of FaultDrill: the
// member reload (pull to refresh), the daily sign-in, the red packet, the invite poster's
// picture and the invite report, the paged lists of the member pages, cancelling a withdrawal,
// sending a wake-up message and uploading the address book.
#include "ShareFixture.h"
#include "AddressBookFake.h"
#include "FaultDrill.h"

#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/IdentifyPupilHUD.h"
#include "member/InvitePoster.h"
#include "member/ProfileViewController.h"
#include "member/PupilRankViewController.h"
#include "member/SendMsgTopupilViewController.h"
#include "member/SystemEnvelope.h"
#include "member/UserRankViewController.h"
#include "member/YarroSiginAlertView.h"
#include "platform/AddressBook.h"
#include "platform/SystemShareSheet.h"
#include "ui/BaseNavigationController.h"
#include "ui/WindowPresenter.h"

namespace {
// Builds the getMemberInfo reply: code 0, member "m1", the fixture's token, the given money and a
// menu with a single entry keyed "signin". The tab's first answer carries money 1 and the armed
// good answer carries money 2, so the shown money tells whether the refreshed answer was applied.
QJsonObject memberAnswer(double money)
{
    return QJsonObject{{"code", 0},
                       {"message", ""},
                       {"data", QJsonObject{{"memberId", "m1"}, {"token", ShareFixture::Token}, {"money", money},
                                            {"appMyMenu", QJsonArray{QJsonObject{{"key", "signin"}, {"type", 1}}}}}}};
}

// Wraps rows in a success envelope on page 1 under "list". memberLists gives one row for the first
// page and two for the armed good answer, so a count of 2 rather than 1 shows that the refresh was
// applied.
ScriptedAnswer page(const QJsonArray& rows)
{
    return ScriptedAnswer::envelope(0, QString(), QJsonObject{{"page", 1}, {"list", rows}});
}

// A member page with a paged list, made and loaded with its first page.
struct ListPage
{
    // Label that QVERIFY2 prints when a check on this page fails.
    const char* name;
    // Endpoint that is scripted for the first page and then armed with the fault.
    const char* path;
    // Makes a new screen that the caller owns; memberLists holds it in a unique_ptr for one pass
    // of its loop.
    std::function<BaseViewController*()> make;
    // Reaches the PagedListModel of a screen that was made by make.
    std::function<PagedListModel*(BaseViewController*)> list;
};

// The reward card of a good sign-in is up.
bool signInCard()
{
    // Copies the popup list and reports whether any popup is the sign-in reward card. Only a good
    // sign-in answer puts it up.
    const QList<QObject*> popups = Overlays::shared()->popups();
    return std::any_of(popups.begin(), popups.end(),
                       [](QObject* popup) { return qobject_cast<YarroSiginAlertView*>(popup); });
}

// The list lambda static_casts back to Screen, so it must only be given the screen that the same
// entry's make created. memberLists keeps that pairing.
template <class Screen>
ListPage listPage(const char* name, const char* path)
{
    return {name, path, [] { return new Screen; },
            [](BaseViewController* screen) -> PagedListModel* { return static_cast<Screen*>(screen)->list(); }};
}
} // namespace

// Each test row gets a new fixture, share sheet and address book from init. Only showTab sets
// navigation and profile; cleanup deletes navigation and only nulls profile, which showTab handed
// to that stack.
class DrillMember : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    // Fake share sheet: its answer picks the platform the user "chooses", and presented records
    // each presentation.
    std::shared_ptr<FakeSystemShareSheet> sheet;
    // Fake address book whose contents contactsUpload fills from the test vCards.
    std::shared_ptr<FakeAddressBook> book;
    BaseNavigationController* navigation = nullptr;
    ProfileViewController* profile = nullptr;

    // The member tab on its stack, its first answer shown.
    void showTab()
    {
        // The first answer is scripted before the screen exists, so the load triggered by
        // loadViewIfNeeded shows money 1.
        f->service->setAnswer("api/member/getMemberInfo", ScriptedAnswer::json(memberAnswer(1)));
        profile = new ProfileViewController(375);
        navigation = new BaseNavigationController(profile);
        profile->loadViewIfNeeded();
        QTRY_COMPARE(profile->user().money, 1.0f);
        QTRY_VERIFY(!profile->refreshing());
        QVERIFY(FaultDrill::waitForNetworkIdle());
        // Overlays and the HUD are cleared after the first load, so later checks only see what the
        // drilled step said.
        Overlays::resetForTests();
        Recorded::resetHud();
    }

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        QVERIFY(f->start());
        f->service->useAsApiUrl();
        sheet = std::make_shared<FakeSystemShareSheet>();
        // The fakes are installed before any screen is made, so every test row reaches them and
        // not the platform.
        SystemShareSheet::install(sheet);
        book = std::make_shared<FakeAddressBook>();
        AddressBook::setShared(book);
        // memberLists sets this again before each page because LoggedOutMidFlow can clear it
        // partway through a row.
        UserManger::manger()->setAutoLogin(true);
    }
    void cleanup()
    {
        delete navigation;
        navigation = nullptr;
        profile = nullptr;
        // Dismissed here so that an identify HUD left behind by a failing contactsUpload row
        // cannot leak into the next row.
        IdentifyPupilHUD::dismiss();
        f.reset();
    }

    // The member tab's pull to refresh: the header always ends; the stored member stays.
    void memberReload_data() { FaultDrill::addRows(); }
    void memberReload()
    {
        QFETCH(Fault, fault);
        showTab();
        // The stored member is read after the first answer. It must come through the faulty
        // refresh byte for byte, even when the refresh answer was good but the write failed.
        const QByteArray stored = FaultDrill::documentBytes("usr.txt");
        QVERIFY(!stored.isEmpty());
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/member/getMemberInfo"},
                                ScriptedAnswer::json(memberAnswer(2)));
            // Counts the requests the tab has already sent, so the wait below is for exactly one
            // more.
            const int asked = f->service->requestsTo("api/member/getMemberInfo").size();
            profile->tapTabBarAgain();
            QVERIFY(profile->refreshing());
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/member/getMemberInfo", asked + 1));
            QTRY_VERIFY(!profile->refreshing());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        if (fault == Fault::DocumentWriteFails) {
            // With a full disk the service still answers well, so the screen shows money 2 while
            // usr.txt keeps its old bytes.
            QCOMPARE(profile->user().money, 2.0f);
        } else {
            QCOMPARE(profile->user().money, 1.0f);
            FaultDrill::checkSaid(fault);
        }
        // Logging out midway may change the stored member, so the file is only compared under the
        // other faults.
        if (fault != Fault::LoggedOutMidFlow)
            QCOMPARE(FaultDrill::documentBytes("usr.txt"), stored);
    }

    // The daily sign-in from the menu: an error HUD, no card, and the tab can sign in again.
    void dailySignIn_data() { FaultDrill::addRows(); }
    void dailySignIn()
    {
        QFETCH(Fault, fault);
        showTab();
        const QByteArray stored = FaultDrill::documentBytes("usr.txt");
        {
            // The good answer credits income 0.1; only this answer should bring up the reward
            // card.
            FaultDrill::Arm arm(*f->service, fault, {"api/member/signIn"},
                                ScriptedAnswer::envelope(0, "ok", QJsonObject{{"income", "0.1"}}));
            profile->selectItem(0);
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/member/signIn"));
            // Waits until either the HUD has spoken or the card is up, because the card appears
            // under DocumentWriteFails and a message appears under every other fault.
            QTRY_VERIFY(!Recorded::hud().isEmpty() || signInCard());
            // The reward card's member reload, on a full disk.
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        const bool card = signInCard();
        // The card must be up exactly when the fault is DocumentWriteFails.
        QCOMPARE(card, fault == Fault::DocumentWriteFails);
        if (!card)
            FaultDrill::checkSaid(fault);
        if (fault != Fault::LoggedOutMidFlow)
            QCOMPARE(FaultDrill::documentBytes("usr.txt"), stored);
    }

    // Opening a red packet: the card goes with an error HUD instead of waiting for ever.
    void redPacket_data() { FaultDrill::addRows(); }
    void redPacket()
    {
        QFETCH(Fault, fault);
        Gift gift;
        gift.id = QStringLiteral("501");
        // QPointer because the card deletes itself after it is dismissed; the checks below test it
        // for null.
        QPointer<SystemEnvelope> envelope = new SystemEnvelope(gift);
        envelope->show();
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/gift/receive"},
                                ScriptedAnswer::envelope(0, "", QJsonObject{{"remark", "红包"}, {"money", "0.5"}}));
            envelope->open_redPackage();
            // The state must be Requesting right after the tap, before any answer has come back.
            QCOMPARE(envelope->state(), SystemEnvelope::Requesting);
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/gift/receive"));
            QTRY_VERIFY(!envelope || envelope->state() != SystemEnvelope::Requesting);
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        if (fault == Fault::DocumentWriteFails) {
            // A good answer opens the packet; the test dismisses it itself so that no card is left
            // over.
            QCOMPARE(envelope->state(), SystemEnvelope::Opened);
            envelope->dismiss();
        } else {
            QVERIFY(envelope->isDismissing());
            // Moving the fixture clock by 1.0 gets past the closing animation, after which the
            // QPointer must turn null.
            f->clock->advance(1.0); // past the card's closing animation
            QTRY_VERIFY(!envelope);
            FaultDrill::checkSaid(fault);
        }
        QVERIFY(!FaultDrill::spinnerLeft());
    }

    // The invite poster's background is downloaded again while the tab shows, then the poster
    // is shared and reported: the stored background stays whatever the download gave, and the
    // report's spinner always ends with a message.
    void invitePosterAndReport_data() { FaultDrill::addRows(); }
    void invitePosterAndReport()
    {
        QFETCH(Fault, fault);
        // A 20x30 red background is cached before the tab shows. Its bytes are the reference that
        // the re-download must leave unchanged.
        QImage cached(20, 30, QImage::Format_ARGB32);
        cached.fill(Qt::red);
        QVERIFY(InviteAssets::writeImage(QString::fromLatin1(InviteAssets::backgroundDocument), cached));
        const QByteArray stored = FaultDrill::documentBytes(QString::fromLatin1(InviteAssets::backgroundDocument));
        // The configuration points the share image at the fake service, so the tab's download goes
        // through the armed path.
        installConfig(QJsonObject{
            {"shareImage", f->service->url().resolved(QUrl("img/invite.png")).toString()},
            {"inviteUrl", "https://example.com/invite"}});
        showTab();
        // The fake sheet answers as if the user picked the WeChat timeline and confirmed, which
        // leads on to the invite report.
        sheet->answer = FakeSystemShareSheet::Answer{SystemShareSheet::WeChatTimeline, true};
        {
            FaultDrill::Arm arm(*f->service, fault,
                                {{"img/invite.png", ScriptedAnswer::raw(pngData(20, 30), "image/png")},
                                 {"api/member/shareInvite", ScriptedAnswer::envelope(0, "ok")}});
            // Counts earlier fetches of the background, so the wait expects exactly one new
            // download.
            const int fetched = f->service->requestsTo("img/invite.png").size();
            profile->downloadImage();
            // The cached background makes the poster at once.
            QVERIFY(!profile->shareToWxTimelineImage().isNull());
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "img/invite.png", fetched + 1));
            QVERIFY(FaultDrill::waitForNetworkIdle());
            const QByteArray kept = FaultDrill::documentBytes(QString::fromLatin1(InviteAssets::backgroundDocument));
            // Even under DocumentWriteFails, where a good 20x30 PNG arrives, the stored background
            // must keep its old bytes.
            QCOMPARE(kept, stored);

            profile->shareAction();
            // shareAction must present the fake sheet exactly once.
            QCOMPARE(sheet->presented.size(), 1);
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/member/shareInvite"));
            QTRY_VERIFY(!FaultDrill::spinnerLeft());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!profile->shareToWxTimelineImage().isNull());
        QVERIFY(!FaultDrill::spinnerLeft());
        // With a full disk the report itself succeeds, so exactly one success report is expected
        // instead of an error message.
        if (fault == Fault::DocumentWriteFails)
            QTRY_COMPARE(f->successReports().size(), 1);
        else
            FaultDrill::checkSaid(fault);
    }

    // The member pages' lists: refreshed after a good first page, the rows stay, the spinner
    // and the refresh end, and what went wrong is said (by a toast, the HUD or the list's text).
    void memberLists_data() { FaultDrill::addRows(); }
    void memberLists()
    {
        QFETCH(Fault, fault);
        // Five member pages, each with its own list endpoint; every fault row drills all of them
        // in turn.
        const QList<ListPage> pages{
            listPage<CashDetailViewController>("income details", "api/journal/getMemberIncome"),
            listPage<CashRecordViewController>("withdrawal records", "api/journal/getJournal"),
            listPage<UserRankViewController>("ranking", "api/member/getIncomeList"),
            listPage<PupilRankViewController>("pupils", "api/member/getPupilList"),
            listPage<SendMsgTopupilViewController>("wake-up messages", "api/push/getPushTemplate"),
        };
        for (const ListPage& entry : pages) {
            UserManger::manger()->setAutoLogin(true);
            // One row carrying id, ranking and telephone serves as the first page for every
            // screen.
            const QJsonArray first{QJsonObject{{"id", "1"}, {"ranking", "1"}, {"telephone", "138"}}};
            f->service->setAnswer(entry.path, page(first));
            std::unique_ptr<BaseViewController> screen(entry.make());
            screen->loadViewIfNeeded();
            PagedListModel* list = entry.list(screen.get());
            QTRY_COMPARE(list->count(), 1);
            QTRY_VERIFY(!list->loading());
            QVERIFY(FaultDrill::waitForNetworkIdle());
            Overlays::resetForTests();
            Recorded::resetHud();
            {
                // The good answer holds two copies of the first row, so a count of 2 means the
                // refresh was applied.
                FaultDrill::Arm arm(*f->service, fault, {entry.path},
                                    page(QJsonArray{first.first(), first.first()}));
                const int asked = f->service->requestsTo(entry.path).size();
                // A spinner is shown before the refresh and must be gone afterwards, so the end of
                // the refresh has to clear it under every fault.
                StatusHud::show();
                list->refresh();
                QVERIFY(FaultDrill::waitForRequestsTo(*f->service, entry.path, asked + 1));
                QTRY_VERIFY2(!list->loading(), entry.name);
                QVERIFY(FaultDrill::waitForNetworkIdle());
            }
            QVERIFY2(!FaultDrill::spinnerLeft(), entry.name);
            QVERIFY2(!list->refreshing(), entry.name);
            if (fault == Fault::DocumentWriteFails) {
                QCOMPARE(list->count(), 2);
                continue;
            }
            // Under every fault except DocumentWriteFails, the single row from the first page must
            // survive the failed refresh.
            QVERIFY2(list->count() == 1, entry.name);
            // When the fault logged the member out, no message is required; the next page sets
            // auto-login again at the top of the loop.
            if (fault == Fault::LoggedOutMidFlow && !UserManger::manger()->isAutoLogin())
                continue;
            // A clear message may come through the HUD or toasts or from the list's own error
            // text. One clear text is enough; a failure prints the page name with all texts joined
            // by " | ".
            QStringList texts = FaultDrill::said();
            texts.append(list->errorText());
            QVERIFY2(std::any_of(texts.begin(), texts.end(), FaultDrill::isClearMessage),
                     qPrintable(QStringLiteral("%1: %2").arg(entry.name, texts.join(" | "))));
        }
    }

    // Cancelling a withdrawal: the spinner ends, the toast says why, the records stay.
    void cancelWithdrawal_data() { FaultDrill::addRows(); }
    void cancelWithdrawal()
    {
        QFETCH(Fault, fault);
        // One withdrawal record with id "7", status "0" and amount "5" is loaded before the cancel
        // is drilled.
        f->service->setAnswer("api/journal/getJournal",
                              page(QJsonArray{QJsonObject{{"id", "7"}, {"status", "0"}, {"amount", "5"}}}));
        auto* screen = new CashRecordViewController;
        BaseNavigationController stack(screen);
        screen->loadViewIfNeeded();
        QTRY_COMPARE(screen->rows()->count(), 1);
        QTRY_VERIFY(!screen->rows()->loading());
        QVERIFY(FaultDrill::waitForNetworkIdle());
        Recorded::resetHud();
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/journal/cancelJournal"},
                                ScriptedAnswer::envelope(0, "ok"));
            screen->applyCancleWithDraw(*screen->rows()->at(0));
            // The cancel asks for confirmation first; the test taps the dialog's second button to
            // go ahead.
            Overlays::shared()->tapButton(1);
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/journal/cancelJournal"));
            // A toast is expected under every fault, the good answer included, before the spinner
            // check.
            QTRY_VERIFY(!Recorded::toasts().isEmpty());
            QTRY_VERIFY(!screen->rows()->loading());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        // The single record must still be listed, whatever the cancel's outcome.
        QCOMPARE(screen->rows()->count(), 1);
        if (fault != Fault::DocumentWriteFails)
            FaultDrill::checkSaid(fault);
    }

    // Sending a wake-up message: the spinner ends, the screen stays and can send again.
    void wakeUpMessage_data() { FaultDrill::addRows(); }
    void wakeUpMessage()
    {
        QFETCH(Fault, fault);
        f->service->setAnswer("api/push/getPushTemplate", page(QJsonArray{QJsonObject{{"id", "9"}, {"name", "回来吧"}}}));
        // QPointer because the presented screen is checked for survival before the second send.
        QPointer<SendMsgTopupilViewController> screen = new SendMsgTopupilViewController;
        QVERIFY(WindowPresenter::shared()->present(screen, false));
        screen->loadViewIfNeeded();
        QTRY_COMPARE(screen->list()->count(), 1);
        QTRY_VERIFY(!screen->list()->loading());
        // A template must be loaded and row 0 selected before sendMsg has something to send.
        screen->didSelectRow(0);
        QVERIFY(FaultDrill::waitForNetworkIdle());
        Recorded::resetHud();
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/push/push"}, ScriptedAnswer::envelope(0, "ok"));
            screen->sendMsg();
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/push/push"));
            QTRY_VERIFY(!Recorded::toasts().isEmpty());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            // With a full disk the push still succeeds, so the success toast is the last one.
            QCOMPARE(Recorded::lastToast(), QStringLiteral("发送成功"));
            return;
        }
        FaultDrill::checkSaid(fault);
        // The send button works again.
        QVERIFY(screen);
        // With the arm gone, the push is scripted to succeed again; the request count proves that
        // the second tap sends exactly one new request.
        f->service->setAnswer("api/push/push", ScriptedAnswer::envelope(0, "ok"));
        const int sent = f->service->requestsTo("api/push/push").size();
        screen->sendMsg();
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("发送成功"));
        QCOMPARE(f->service->requestsTo("api/push/push").size(), sent + 1);
    }

    // Uploading the address book: its HUD goes, the pupils stay and the button works again.
    void contactsUpload_data() { FaultDrill::addRows(); }
    void contactsUpload()
    {
        QFETCH(Fault, fault);
        // The address book is filled from the test vCards, so the upload has contacts to send.
        book->book = AddressBook::readVCards(testData(QStringLiteral("contacts.vcf")));
        f->service->setAnswer("api/member/getPupilList", page(QJsonArray{QJsonObject{{"ranking", "1"}}}));
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_COMPARE(screen.list()->count(), 1);
        QTRY_VERIFY(!screen.list()->loading());
        QVERIFY(FaultDrill::waitForNetworkIdle());
        Recorded::resetHud();
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/member/syncMemberContacts"},
                                ScriptedAnswer::envelope(0, "ok"));
            screen.identify_pupil();
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/member/syncMemberContacts"));
            // The identify HUD must be up while the upload request is out.
            QVERIFY(IdentifyPupilHUD::current());
            QTRY_VERIFY(!screen.identifying());
            QTRY_VERIFY(!screen.list()->loading());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        // Whatever the fault, the identify HUD must be gone once the upload has ended.
        QVERIFY(!IdentifyPupilHUD::current());
        QVERIFY(!FaultDrill::spinnerLeft());
        QCOMPARE(screen.list()->count(), 1);
        if (fault != Fault::DocumentWriteFails) {
            FaultDrill::checkSaid(fault);
            // Under every fault except DocumentWriteFails, the identify button must be enabled
            // again for another try.
            QVERIFY(screen.identifyEnabled());
        }
    }
};

QTEST_MAIN(DrillMember)
#include "tst_drill_member.moc"

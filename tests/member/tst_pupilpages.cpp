// The pupils pages: phone normalisation, the address book's vCards, the contacts upload, the
// pupils list, the wake-up messages, the recruiting page's panel and the newbie school.
#include "AddressBookFake.h"
#include "MemberTestSupport.h"
#include "Recorded.h"
#include "ServiceDouble.h"
#include "TestSupport.h"

#include "SandboxPupils.h"
#include "SandboxServer.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "member/AddressBookHelper.h"
#include "member/IdentifyPupilHUD.h"
#include "member/NGCViewController.h"
#include "member/PupilRankViewController.h"
#include "member/PupilViewController.h"
#include "member/SendMsgTopupilViewController.h"
#include "model/ShareCodes.h"
#include "member/InvitePoster.h"
#include "platform/SystemShareSheet.h"
#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "ShareSdkFake.h"
#include "PlatformFakes.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"
#include "ui/WindowPresenter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

using MemberTest::roleValue;

namespace {
QList<AddressBookPerson> fixturePeople()
{
    return AddressBook::readVCards(testData(QStringLiteral("contacts.vcf")));
}

QJsonArray decodedPayload(const QString& payload)
{
    return QJsonDocument::fromJson(QByteArray::fromBase64(payload.toLatin1())).array();
}
} // namespace

class TestPupilPages : public AppStateTest
{
    Q_OBJECT

    std::unique_ptr<SandboxServer> sandbox;
    std::shared_ptr<FakeAddressBook> book;

private slots:
    void init()
    {
        AppStateTest::init();
        sandbox = startSandboxForApp();
        QVERIFY(sandbox);
        book = std::make_shared<FakeAddressBook>();
        AddressBook::setShared(book);
    }

    void cleanup()
    {
        IdentifyPupilHUD::dismiss();
        ShareManger::resetForTests();
        SystemShareSheet::install(nullptr);
        book.reset();
        sandbox.reset();
        AppStateTest::cleanup();
    }

    void phoneNormalisation_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("number"); // empty: refused
        QTest::newRow("country code, spaces, hyphens") << "+86 138-0013-8000" << "13800138000";
        QTest::newRow("landline with area code") << "(010) 6552 1234" << "";
        QTest::newRow("short but well started") << "1 3 9" << "139";
        QTest::newRow("just the prefix") << "13" << "13";
        QTest::newRow("no digits") << "张三" << "";
        QTest::newRow("full-width digits are not digits") << "１３８００１３８０００" << "";
        QTest::newRow("Arabic-Indic digits are not digits") << QString::fromUtf8("١٣٨٠٠١٣٨٠٠٠") << "";
        QTest::newRow("leading 00 dropped to the last 11") << "0013800000000" << "13800000000";
        QTest::newRow("every accepted prefix: 14") << "14700000000" << "14700000000";
        QTest::newRow("every accepted prefix: 15") << "15000000000" << "15000000000";
        QTest::newRow("every accepted prefix: 17") << "17000000000" << "17000000000";
        QTest::newRow("every accepted prefix: 18") << "18000000000" << "18000000000";
        QTest::newRow("16 is refused") << "16000000000" << "";
        QTest::newRow("19 is refused") << "19000000000" << "";
        QTest::newRow("12 is refused") << "12345" << "";
    }
    void phoneNormalisation()
    {
        QFETCH(QString, entry);
        QFETCH(QString, number);
        const std::optional<QString> got = AddressBookHelper::preprocess(entry);
        QCOMPARE(got.value_or(QString()), number);
        QCOMPARE(got.has_value(), !number.isEmpty());
    }

    // The vCard fixture: names joined last + middle + first, folded lines joined, a company's
    // card without a name, a person without phones skipped, refused entries left out.
    void contactsFromVCards()
    {
        const QList<Contact> contacts = AddressBookHelper::contactsOf(fixturePeople());
        QStringList names;
        QList<QStringList> phones;
        for (const Contact& contact : contacts) {
            names << contact._name;
            phones << contact._phones;
        }
        QCOMPARE(names, (QStringList{"王芳", "李娜", "", "娜娜", "欧阳文修"}));
        QCOMPARE(phones, (QList<QStringList>{{"13800138000"}, {"13912345678"}, {"13700001111"}, {"139"}, {"13800000000"}}));
        QCOMPARE(contacts.at(0).firstN, QStringLiteral("芳"));
        QCOMPARE(contacts.at(0).lastN, QStringLiteral("王"));
    }

    // Compact JSON of the named contacts with numbers, in standard Base64; an empty list still
    // makes "[]".
    void uploadPayload()
    {
        const QList<Contact> contacts = AddressBookHelper::contactsOf(fixturePeople());
        const QString payload = AddressBookHelper::uploadPayload(contacts);
        const QByteArray json = QByteArray::fromBase64(payload.toLatin1());
        QVERIFY(!json.contains(' ') && !json.contains('\n'));
        QCOMPARE(QByteArray::fromBase64(payload.toLatin1()).toBase64(), payload.toLatin1());
        const QJsonArray list = decodedPayload(payload);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list.at(0).toObject(),
                 (QJsonObject{{"name", "王芳"}, {"telephone", QJsonArray{"13800138000"}}}));
        QCOMPARE(list.at(3).toObject().value("name").toString(), QStringLiteral("欧阳文修"));
        // The fixture's Base64 holds a "+", which a form body must carry encoded.
        QVERIFY(payload.contains(u'+'));
        QCOMPARE(QByteArray::fromBase64(AddressBookHelper::uploadPayload({}).toLatin1()), QByteArray("[]"));
        QCOMPARE(AddressBookHelper::uploadPayload({Contact{QStringLiteral("无号码"), {}, {}, {}}}),
                 AddressBookHelper::uploadPayload({}));
    }

    // Refresh replaces, load-more appends, an empty next page ends the list, a refresh clears it;
    // the rows show the position and "￥%0.2f".
    void pupilsPaging()
    {
        QVERIFY(MemberTest::signIn());
        auto* screen = new PupilRankViewController;
        BaseNavigationController navigation(screen);
        screen->loadViewIfNeeded();
        QCOMPARE(screen->title(), QStringLiteral("我的徒弟"));
        QCOMPARE(screen->rightItemText(), QStringLiteral(" 识别徒弟"));
        PagedListModel* list = screen->list();
        QTRY_COMPARE(list->count(), 10);
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        const SandboxRequest first = sandbox->requests().last();
        QCOMPARE(first.method, QByteArray("GET"));
        QCOMPARE(first.value("page"), QStringLiteral("1"));
        QCOMPARE(roleValue(list, 0, "rankText").toString(), QStringLiteral("1"));
        QCOMPARE(roleValue(list, 0, "moneyText").toString(), QStringLiteral("￥58.50"));
        QVERIFY(screen->toolBarEnabled() && screen->identifyEnabled());

        screen->loadMore();
        QTRY_COMPARE(list->count(), 20);
        screen->loadMore();
        QTRY_COMPARE(list->count(), 23);
        screen->loadMore();
        QTRY_VERIFY(list->atEnd());
        QCOMPARE(list->count(), 23);
        screen->loadNew();
        QTRY_VERIFY(!list->loading());
        QCOMPARE(list->count(), 10);
        QVERIFY(!list->atEnd());
    }

    // A load-more still under way when a refresh starts: its answer is dropped, so page 2's rows
    // never land after page 1's.
    void staleLoadMoreIsDropped()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        auto page = [](int number, const QString& phone) {
            return ScriptedAnswer::envelope(0, QString(), QJsonObject{
                {"page", number}, {"list", QJsonArray{QJsonObject{{"ranking", "1"}, {"telephone", phone}}}}});
        };
        service.enqueue("api/member/getPupilList", page(1, "first"));
        service.enqueue("api/member/getPupilList", page(2, "stale").heldBack());
        service.enqueue("api/member/getPupilList", page(1, "fresh"));
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_COMPARE(screen.list()->count(), 1);
        QTRY_VERIFY(!screen.list()->loading());
        screen.loadMore();
        QVERIFY(service.waitForRequests(2));
        screen.loadNew();
        QTRY_COMPARE(roleValue(screen.list(), 0, "telephone").toString(), QStringLiteral("fresh"));
        QCOMPARE(service.releaseHeld(), 1);
        QVERIFY(service.settle());
        flushQueuedDeliveries();
        QCOMPARE(screen.list()->count(), 1);
        QCOMPARE(roleValue(screen.list(), 0, "telephone").toString(), QStringLiteral("fresh"));
        QVERIFY(!screen.list()->loading());
    }

    // A GET answered -126 never reaches the list: the spinner and the refresh header end anyway.
    void loggedOutListEndsItsSpinner()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.setAnswer("api/member/getPupilList", ScriptedAnswer::envelope(-126, "登录已过期"));
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QVERIFY(StatusHud::shared()->isActive());
        QVERIFY(screen.list()->refreshing());
        QTRY_VERIFY(!screen.list()->loading());
        QVERIFY(!screen.list()->refreshing());
        QVERIFY(!StatusHud::shared()->isActive());
    }

    // An empty first page disables the wake-up button and the identify item; rows enable both.
    void emptyFirstPageDisablesTheButtons()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.enqueue("api/member/getPupilList",
                        ScriptedAnswer::envelope(0, QString(), QJsonObject{{"page", 1}, {"list", QJsonArray()}}));
        service.enqueue("api/member/getPupilList",
                        ScriptedAnswer::envelope(0, QString(), QJsonObject{{"page", 1}, {"list", QJsonArray{QJsonObject{{"ranking", "x"}}}}}));
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_VERIFY(!screen.toolBarEnabled());
        QVERIFY(!screen.identifyEnabled());
        screen.identify_pupil();
        screen.send_msg();
        QCOMPARE(book->requests, 0);
        QVERIFY(!WindowPresenter::shared()->presentedNavigation());
        screen.loadNew();
        QTRY_VERIFY(screen.toolBarEnabled());
        QVERIFY(screen.identifyEnabled());
        QCOMPARE(roleValue(screen.list(), 0, "rankText").toString(), QStringLiteral("0"));
    }

    // Refused access (as with no contacts file): the HUD error, then the permission alert once
    // the error has gone, never both at once; nothing is read or sent.
    void refusedAddressBookUploadsNothing()
    {
        QVERIFY(MemberTest::signIn());
        book->grant = false;
        book->book = fixturePeople();
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_VERIFY(!screen.list()->loading());
        QTRY_VERIFY(!StatusHud::shared()->isVisible());
        const std::shared_ptr<ManualClock> clock = ManualClock::install();
        Recorded::resetHud();
        screen.identify_pupil();
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:未获得到联系人"));
        flushQueuedDeliveries();
        QVERIFY(StatusHud::shared()->isVisible());
        QVERIFY(Recorded::alerts().isEmpty());
        clock->advance(StatusHud::displayDuration(QStringLiteral("未获得到联系人")) - 0.1);
        flushQueuedDeliveries();
        QVERIFY(Recorded::alerts().isEmpty());
        clock->advance(0.2);
        QTRY_COMPARE(Recorded::alerts().size(), 1);
        QVERIFY(!StatusHud::shared()->isVisible());
        QVERIFY(Recorded::alerts().first().startsWith(QStringLiteral("获取权限|您关闭了通讯录访问。")));
        QVERIFY(Recorded::alerts().first().endsWith(QStringLiteral("|知道了")));
        QVERIFY(book->people().isEmpty());
        QCOMPARE(sandbox->pupils()->lastUploadNumbers(UserManger::manger()->user().memberId), -1);
        QVERIFY(!IdentifyPupilHUD::current());
    }

    // Granted: the HUD shows while the contacts go up as Base64 with its "+" percent-encoded in
    // the form body; the contacts are never logged; after the answer the list refreshes.
    void uploadThenRefresh()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.setAnswer("api/member/getPupilList", ScriptedAnswer::envelope(0, QString(), QJsonObject{
            {"page", 1}, {"list", QJsonArray{QJsonObject{{"ranking", "1"}}}}}));
        service.setAnswer("api/member/syncMemberContacts", ScriptedAnswer::envelope(0).heldBack());
        book->book = fixturePeople();
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_VERIFY(!screen.list()->loading());
        LogCapture log;
        screen.identify_pupil();
        screen.identify_pupil(); // a second tap waits for the first
        QTRY_VERIFY(IdentifyPupilHUD::current());
        QVERIFY(service.waitForRequests(2));
        QCOMPARE(book->requests, 1);
        const RecordedRequest sent = service.requestsTo("api/member/syncMemberContacts").first();
        QCOMPARE(sent.method, QByteArray("POST"));
        const QString payload = AddressBookHelper::uploadPayload(AddressBookHelper::contactsOf(fixturePeople()));
        QCOMPARE(sent.parameter("contacts"), payload);
        QVERIFY(sent.body.contains(QUrl::toPercentEncoding(payload)));
        QVERIFY(sent.body.contains("%2B"));
        QVERIFY(!log.messages().join(u'\n').contains(payload.left(16)));

        QCOMPARE(service.releaseHeld(), 1);
        QTRY_VERIFY(!IdentifyPupilHUD::current());
        QTRY_COMPARE(service.requestsTo("api/member/getPupilList").size(), 2);
        QVERIFY(screen.identifyEnabled());
    }

    // Upload failures say why and keep the list; the HUD always goes.
    void uploadFailures_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no answer") << false << "当前网络不稳定，请稍后重试！";
        QTest::newRow("refused") << true << "通讯录格式有误";
    }
    void uploadFailures()
    {
        QFETCH(bool, answered);
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.setAnswer("api/member/getPupilList", ScriptedAnswer::envelope(0, QString(), QJsonObject{
            {"page", 1}, {"list", QJsonArray{QJsonObject{{"ranking", "1"}}}}}));
        service.setAnswer("api/member/syncMemberContacts", answered ? ScriptedAnswer::envelope(1, "通讯录格式有误")
                                                                    : ScriptedAnswer::httpError(502));
        book->book = fixturePeople();
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_VERIFY(!screen.list()->loading());
        screen.identify_pupil();
        QTRY_VERIFY(!Recorded::toasts().isEmpty());
        QTEST(Recorded::lastToast(), "toast");
        QVERIFY(!IdentifyPupilHUD::current());
        QCOMPARE(service.requestsTo("api/member/getPupilList").size(), 1);
        QCOMPARE(screen.list()->count(), 1);
    }

    // Leaving the pupils screen takes the HUD away: the HUD and its layer fade out over 0.2 s,
    // then leave the window.
    void leavingDismissesTheHud()
    {
        const std::shared_ptr<ManualClock> clock = ManualClock::install();
        PupilRankViewController screen;
        IdentifyPupilHUD::show();
        IdentifyPupilHUD::show();
        QCOMPARE(Overlays::shared()->popups().size(), 1);
        QPointer<IdentifyPupilHUD> hud = IdentifyPupilHUD::current();
        QVERIFY(hud && hud->isShown());
        screen.viewWillDisappear(false);
        QVERIFY(!IdentifyPupilHUD::current());
        QVERIFY(!hud->isShown());
        QCOMPARE(Overlays::shared()->popups().size(), 1);
        clock->advance(0.19);
        QCOMPARE(Overlays::shared()->popups().size(), 1);
        IdentifyPupilHUD::dismiss(); // nothing more to hide
        clock->advance(0.02);
        QVERIFY(Overlays::shared()->popups().isEmpty());
        QTRY_VERIFY(!hud);
    }

    // One sentence at a time; sending needs one; a sent message closes the screen after its toast.
    void wakeUpMessages()
    {
        QVERIFY(MemberTest::signIn());
        auto* screen = new SendMsgTopupilViewController;
        QVERIFY(WindowPresenter::shared()->present(screen, false));
        screen->loadViewIfNeeded();
        QCOMPARE(screen->title(), QStringLiteral("选择一句话唤醒徒弟"));
        QVERIFY(!screen->tableShown());
        QVERIFY(!screen->sendEnabled());
        QTRY_COMPARE(screen->list()->count(), 5);
        QVERIFY(screen->tableShown());
        QVERIFY(!screen->list()->canFetchMore({}));

        screen->sendMsg();
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:请选择一句话"));

        screen->didSelectRow(1);
        screen->didSelectRow(3);
        screen->didSelectRow(3); // the selected row stays selected
        QVERIFY(screen->sendEnabled());
        QList<bool> marks;
        for (int row = 0; row < 5; ++row)
            marks << roleValue(screen->list(), row, "selected").toBool();
        QCOMPARE(marks, (QList<bool>{false, false, false, true, false}));

        screen->sendMsg();
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("发送成功"));
        QCOMPARE(sandbox->requests().last().value("template_id"), QStringLiteral("4"));
        QTRY_VERIFY(!WindowPresenter::shared()->presentedNavigation());
    }

    // A refused send keeps the screen and the selection; a failed sentence load leaves the table
    // hidden and says so in the HUD.
    void wakeUpFailures()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        service.enqueue("api/push/getPushTemplate", ScriptedAnswer::httpError(500));
        SendMsgTopupilViewController failed;
        failed.loadViewIfNeeded();
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:当前网络不稳定，请稍后重试！"));
        QVERIFY(!failed.tableShown());
        QVERIFY(!failed.sendEnabled());

        service.setAnswer("api/push/getPushTemplate", ScriptedAnswer::envelope(0, QString(), QJsonObject{
            {"list", QJsonArray{QJsonObject{{"id", "9"}, {"name", "回来吧"}}}}}));
        service.setAnswer("api/push/push", ScriptedAnswer::envelope(1, "每天(8:00-22:00)只能唤醒一次"));
        auto* screen = new SendMsgTopupilViewController;
        QVERIFY(WindowPresenter::shared()->present(screen, false));
        screen->loadViewIfNeeded();
        QTRY_COMPARE(screen->list()->count(), 1);
        screen->didSelectRow(0);
        screen->sendMsg();
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("每天(8:00-22:00)只能唤醒一次"));
        QTRY_VERIFY(!StatusHud::shared()->isActive());
        QVERIFY(WindowPresenter::shared()->presentedNavigation());
        QCOMPARE(screen->selectedRow(), 0);
        WindowPresenter::shared()->dismiss(false);
    }

    // The panel's platforms: the configured ones that show, else QQ, 微信, 朋友圈, 微博.
    void recruitPanelPlatforms()
    {
        QStringList titles;
        for (const ShareConfig& entry : PupilViewController::platforms())
            titles << entry.title;
        QCOMPARE(titles, (QStringList{"QQ", "微信", "朋友圈", "微博"}));

        AppConfig config;
        ShareConfig hidden;
        hidden.platform = ShareChannelQQ;
        hidden.title = QStringLiteral("QQ");
        ShareConfig shown;
        shown.platform = ShareChannelWeChatTimeline;
        shown.title = QStringLiteral("朋友圈");
        shown.show = 1;
        config.shareConfig = {hidden, shown};
        ConfigManger::manger()->setConfig(config);
        titles.clear();
        for (const ShareConfig& entry : PupilViewController::platforms())
            titles << entry.title;
        QCOMPARE(titles, QStringList{"朋友圈"});
    }

    void recruitPage_data()
    {
        QTest::addColumn<bool>("cachedBackground");
        QTest::newRow("no poster yet") << false;
        QTest::newRow("poster from the cached background") << true;
    }
    // The invite code and the 200 pt QR code of the invite link. WeChat opens the system sheet
    // with the poster alone; without a poster it says so and opens nothing.
    void recruitPage()
    {
        QFETCH(bool, cachedBackground);
        QVERIFY(MemberTest::signIn());
        auto sheet = std::make_shared<FakeSystemShareSheet>();
        sheet->answer.reset();
        SystemShareSheet::install(sheet);
        if (cachedBackground) {
            QImage background(100, 140, QImage::Format_ARGB32);
            background.fill(QColor(200, 30, 40));
            QVERIFY(InviteAssets::writeImage(QString::fromLatin1(InviteAssets::backgroundDocument), background));
        }
        PupilViewController screen;
        screen.loadViewIfNeeded();
        screen.viewWillAppear(false);
        QCOMPARE(screen.inviteCode(), UserManger::manger()->user().memberId);
        QVERIFY(!screen.QRCodeImage().isNull());
        QCOMPARE(screen.qrCode().value<QImage>().width(), 2 * PupilViewController::qrCodeSize);
        QVERIFY(PupilViewController::inviteLink().endsWith("?uid=" + UserManger::manger()->user().memberId));
        QCOMPARE(screen.shareToWxTimelineImage().isNull(), !cachedBackground);

        Recorded::resetHud();
        screen.shareChosen(ShareChannelWeChat);
        if (!cachedBackground) {
            QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:邀请海报还没有准备好，请稍后再试"));
            QVERIFY(sheet->presented.isEmpty());
        } else {
            QVERIFY(Recorded::hud().isEmpty());
            QCOMPARE(sheet->presented.size(), 1);
            QCOMPARE(sheet->presented.first().size(), 1);
            const QImage shared = sheet->presented.first().first().value<QImage>();
            QCOMPARE(shared, screen.shareToWxTimelineImage());
            QCOMPARE(UserManger::manger()->shareToWxTimelineImage(), shared);
        }
    }

    void recruitLinkShareTakesTheLateIcon_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("QQ") << int(ShareChannelQQ);
        QTest::newRow("Weibo") << int(ShareChannelWeibo);
    }
    // QQ and Weibo get a link share whose picture is the invite icon, also when the icon arrives
    // after the poster's background.
    void recruitLinkShareTakesTheLateIcon()
    {
        QFETCH(int, code);
        ServiceDouble service;
        QVERIFY(service.start());
        service.pointAppAt();
        QVERIFY(storeMember(QStringLiteral("tok-9")));
        QImage background(60, 80, QImage::Format_ARGB32);
        background.fill(QColor(200, 30, 40));
        QImage icon(40, 40, QImage::Format_ARGB32);
        icon.fill(QColor(0, 0, 255));
        service.setAnswer(QStringLiteral("bg.png"), ScriptedAnswer::raw(pngOf(background), "image/png"));
        service.setAnswer(QStringLiteral("icon.png"), ScriptedAnswer::raw(pngOf(icon), "image/png").heldBack());
        installConfig(QJsonObject{
            {"inviteUrl", "https://s.example/i.html"},
            {"shareImage", service.url().resolved(QUrl("bg.png")).toString()},
            {"share", QJsonObject{{"title", "来赚钱"}, {"description", "一起来"},
                                  {"icon", service.url().resolved(QUrl("icon.png")).toString()}}}});
        ShareManger::resetForTests();
        FakeShareSdks sdks = FakeShareSdks::install();
        sdks.answerWith(FakeShareSdk::Answer::NoAnswer);
        ShareManger::manger()->registerShareManger();

        PupilViewController screen;
        screen.loadViewIfNeeded();
        screen.viewWillAppear(false);
        QTRY_VERIFY(!screen.shareToWxTimelineImage().isNull());
        QVERIFY(screen.shareImage().isNull());
        QCOMPARE(service.releaseHeld(), 1);
        QTRY_VERIFY(!screen.shareImage().isNull());

        screen.submit();
        ShareSheet* sheet = nullptr;
        for (QObject* popup : Overlays::shared()->popups()) {
            if (auto* shown = qobject_cast<ShareSheet*>(popup))
                sheet = shown;
        }
        QVERIFY(sheet);
        sheet->chooseItem(code);

        QByteArray picture;
        QString url;
        if (code == ShareChannelQQ) {
            QCOMPARE(sdks.qq->messages.size(), 1);
            picture = sdks.qq->messages.first().previewImageData;
            url = sdks.qq->messages.first().url;
            QCOMPARE(sdks.qq->messages.first().title, QStringLiteral("来赚钱"));
        } else {
            QCOMPARE(sdks.weibo->messages.size(), 1);
            picture = sdks.weibo->messages.first().thumbData;
            url = sdks.weibo->messages.first().webpageUrl;
            QCOMPARE(sdks.weibo->messages.first().text, QStringLiteral("来赚钱"));
        }
        QCOMPARE(url, QStringLiteral("https://s.example/i.html?uid=m1"));
        const QImage sent = QImage::fromData(picture, "JPG");
        QCOMPARE(sent.size(), icon.size());
        const QColor centre = sent.pixelColor(20, 20);
        QVERIFY2(centre.blue() > 200 && centre.red() < 60, qPrintable(centre.name()));
    }

    // A tapped link opens its own page; other navigations load in place; a pull of more than
    // 44 pt reloads under the refresh header, also one made with the wheel, released when the
    // wheel rests.
    void school()
    {
        const QString url = sandbox->baseText() + "/h5/school.html";
        auto* screen = new NGCViewController(url);
        BaseNavigationController navigation(screen);
        screen->loadViewIfNeeded();
        const QUrl about(sandbox->baseText() + "/h5/about.html");
        QVERIFY(screen->acceptNavigation(about, BaseWebController::FormSubmittedNavigation, true));
        QVERIFY(screen->acceptNavigation(about, BaseWebController::RedirectNavigation, true));
        QCOMPARE(navigation.depth(), 1);
        QVERIFY(!screen->acceptNavigation(about, BaseWebController::LinkClickedNavigation, true));
        QCOMPARE(navigation.depth(), 2);
        auto* page = qobject_cast<BaseWebController*>(navigation.topViewController());
        QVERIFY(page);
        QCOMPARE(page->url(), about.toString());
        QVERIFY(page->hidesBottomBarWhenPushed());
        QVERIFY(!screen->acceptNavigation(QUrl("file:///etc/passwd"), BaseWebController::LinkClickedNavigation, true));
        QCOMPARE(navigation.depth(), 2);

        int loads = 0;
        QObject counting; // goes before `loads`, and the connection with it
        connect(screen, &BaseWebController::loadRequested, &counting, [&] { ++loads; });
        screen->scrollViewDidEndDragging(-44);
        QCOMPARE(loads, 0);
        screen->scrollViewDidEndDragging(-45);
        QCOMPARE(loads, 1);
        QVERIFY(screen->pull()->refreshing());
        screen->pull()->endRefreshing();
        screen->wheelTurned(true, 120);
        screen->wheelTurned(true, 60);
        QCOMPARE(loads, 1);
        QTRY_COMPARE(loads, 2);
    }
};

QTEST_MAIN(TestPupilPages)
#include "tst_pupilpages.moc"

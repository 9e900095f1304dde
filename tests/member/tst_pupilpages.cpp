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

    // Refused access: the HUD error, then the permission alert; nothing is read or sent.
    void refusedAddressBookUploadsNothing()
    {
        QVERIFY(MemberTest::signIn());
        book->grant = false;
        book->book = fixturePeople();
        PupilRankViewController screen;
        screen.loadViewIfNeeded();
        QTRY_VERIFY(!screen.list()->loading());
        Recorded::resetHud();
        screen.identify_pupil();
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:未获得到联系人"));
        QTRY_COMPARE(Recorded::alerts().size(), 1);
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

    // Leaving the pupils screen takes the HUD away.
    void leavingDismissesTheHud()
    {
        PupilRankViewController screen;
        IdentifyPupilHUD::show();
        IdentifyPupilHUD::show();
        QCOMPARE(Overlays::shared()->popups().size(), 1);
        screen.viewWillDisappear(false);
        QVERIFY(!IdentifyPupilHUD::current());
        QVERIFY(Overlays::shared()->popups().isEmpty());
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

    // The invite code and the 200 pt QR code of the invite link; WeChat without a poster says so.
    void recruitPage()
    {
        QVERIFY(MemberTest::signIn());
        PupilViewController screen;
        screen.loadViewIfNeeded();
        screen.viewWillAppear(false);
        QCOMPARE(screen.inviteCode(), UserManger::manger()->user().memberId);
        QVERIFY(!screen.QRCodeImage().isNull());
        QCOMPARE(screen.qrCode().value<QImage>().width(), 2 * PupilViewController::qrCodeSize);
        QVERIFY(PupilViewController::inviteLink().endsWith("?uid=" + UserManger::manger()->user().memberId));
        if (screen.shareToWxTimelineImage().isNull()) {
            screen.shareChosen(ShareChannelWeChat);
            QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:邀请海报还没有准备好，请稍后再试"));
        }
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
        connect(screen, &BaseWebController::loadRequested, this, [&] { ++loads; });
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

// The app's real pieces against the sandbox service, over loopback HTTP: launch, sign in, share
// an article to WeChat (by the share road, then from the article page) and see the credit in
// the member's next answer.

#include "SandboxServer.h"
#include "SandboxContent.h"
#include "SandboxShares.h"
#include "TestSupport.h"

#include "apptools/PlaceholderViewController.h"

#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "content/BYArrow.h"
#include "content/BYDeleteBar.h"
#include "content/BYDetailsList.h"
#include "content/BYListItem.h"
#include "content/HomeViewController.h"
#include "content/RewardPopup.h"
#include "content/ItemDetailViewController.h"
#include "share/ShareSheet.h"
#include "share/ShareManger.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "model/ShareCodes.h"
#include "model/ShareObject.h"
#include "ShareSdkFake.h"
#include "ui/Overlays.h"
#include "ui/BaseNavigationController.h"
#include "ui/WindowPresenter.h"

#include <QJsonObject>
#include <QTest>

#include <memory>
#include <optional>

class EndToEndTest : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<SandboxServer> sandbox;

    // The member's balance in the service's next member answer.
    QString moneyOf(const QString& token)
    {
        std::optional<QString> money;
        Interface::request(QStringLiteral("api/member/getMemberInfo"), Interface::Method::POST,
                           RequestParameters{{QStringLiteral("token"), token}}, this,
                           [&](const QJsonValue& answer, const Error& error) {
                               money = error ? QString()
                                             : answer[QStringLiteral("data")][QStringLiteral("money")]
                                                   .toVariant().toString();
                           });
        (void)QTest::qWaitFor([&] { return money.has_value(); }, 10000);
        return money.value_or(QString());
    }

private slots:
    void init()
    {
        AppStateTest::init();
        // The launch gives the home tab its feed; the other tabs are placeholder pages.
        PlaceholderViewController::fillEmptyTabs(false);
        sandbox = startSandboxForApp();
        QVERIFY(sandbox);
        ShareManger::resetForTests();
    }

    void cleanup()
    {
        AppDelegate::resetForTests();
        ShareManger::resetForTests();
        sandbox.reset();
        AppStateTest::cleanup();
    }

    void launchSignInAndShare()
    {
        // Launch: the start answer points the app at the sandbox and the tab shell comes up.
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(AppDelegate::shared()->rootViewController() != nullptr);
        QCOMPARE(ConfigManger::manger()->config().apiUrl, sandbox->baseText());
        QVERIFY(Interface::readFileFromPath(QStringLiteral("config_file")).has_value());
        QVERIFY(Interface::readFileFromPath(QStringLiteral("all_menu.txt")).has_value());

        // Sign in with the demo member.
        QVERIFY(signInDemoMember());
        const User member = UserManger::manger()->user();
        QVERIFY(!member.token.isEmpty());
        QVERIFY(!member.memberId.isEmpty());

        // Share an article to a WeChat chat; the platform answers success.
        FakeShareSdks sdks = FakeShareSdks::install();
        ShareManger::manger()->registerShareManger();
        ShareObject article;
        article.share_id = QStringLiteral("1001");
        article.url = sandbox->baseUrl().resolved(QUrl(QStringLiteral("h5/article.html"))).toString();
        article.title = QStringLiteral("标题");
        article.descri = QStringLiteral("描述");
        article.purpose = SharePurposeArticle;
        article.report = true;
        ShareManger::manger()->shareWithType(ShareChannelWeChat, article);

        QTRY_COMPARE(sandbox->shares()->shares().size(), 1);
        QTRY_COMPARE(ShareManger::manger()->pendingCount(), 0);

        // The article page of the sandbox's article 12: the earn button, the panel's WeChat, the
        // pre-report, the platform's success, the credited article report.
        Home home;
        Interface::request(QStringLiteral("api/content/getContentDetail"), Interface::Method::GET,
                           RequestParameters{{QStringLiteral("token"), member.token}, {QStringLiteral("contentId"), 12}},
                           this, [&](const QJsonValue& answer, const Error&) {
                               home = makeRecord<Home>(answer[QStringLiteral("data")]);
                           });
        QTRY_COMPARE(home.id, QStringLiteral("12"));
        BaseNavigationController feed(new ItemDetailViewController(home));
        feed.stackWillAppear(false);
        auto* page = qobject_cast<ItemDetailViewController*>(feed.topViewController());
        QCOMPARE(page->requestUrl(), QUrl(sandbox->baseText() + QStringLiteral("/h5/article.html")));
        page->makeMoney();
        ShareSheet* panel = nullptr;
        for (QObject* popup : Overlays::shared()->popups())
            panel = panel ? panel : qobject_cast<ShareSheet*>(popup);
        QVERIFY(panel);
        panel->chooseItem(ShareChannelWeChat);
        QTRY_COMPARE(sandbox->shares()->shares().size(), 2);
        const SandboxShare credited = sandbox->shares()->shares().last();
        QCOMPARE(credited.path, QStringLiteral("api/content/addShare"));
        QCOMPARE(credited.itemId, QStringLiteral("12"));
        QCOMPARE(credited.platform, int(ShareChannelWeChat));
        QCOMPARE(sandbox->shares()->preReports().size(), 1);
        QCOMPARE(sandbox->shares()->preReports().first().contentId, QStringLiteral("12"));
        QCOMPARE(sdks.wechat->messages.last().webpageUrl, home.shareUrl);

        // The member's next answer shows the credit.
        const QString money = moneyOf(member.token);
        QVERIFY2(money.toDouble() > member.money, qPrintable(money));
    }

    // The main command twice with the same home: each run starts its sandbox on a new port.
    // The second run drops what the first one cached from its sandbox (configuration,
    // channels, session) and reaches the tab shell of its own.
    void secondRunAgainstANewServiceReachesTheShell()
    {
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(AppDelegate::shared()->rootViewController() != nullptr);
        QVERIFY(signInDemoMember());

        // The app quits with its sandbox; the next run starts another one, on another port.
        auto next = std::make_unique<SandboxServer>();
        QVERIFY(next->listen(0));
        QVERIFY(next->baseUrl() != sandbox->baseUrl());
        AppDelegate::resetForTests();
        WindowPresenter::resetForTests();
        ConfigManger::resetForTests();
        UserManger::resetForTests();
        Overlays::resetForTests();
        PlaceholderViewController::fillEmptyTabs(false);
        sandbox = std::move(next);
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(sandbox->baseUrl()));

        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(AppDelegate::shared()->rootViewController() != nullptr);
        QCOMPARE(ConfigManger::manger()->config().apiUrl, sandbox->baseText());
        QVERIFY(!UserManger::manger()->isAutoLogin()); // that member signed in at the other service
        QVERIFY(!Interface::readFileFromPath(QStringLiteral("usr.txt")).has_value());
    }

    // The feed of the running app: read the first page, share a row to WeChat, see the credit
    // and the reward; the edited channel order is accepted by the service.
    void readShareAndCreditFromTheFeed()
    {
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(AppDelegate::shared()->rootViewController() != nullptr);
        auto* home = qobject_cast<HomeViewController*>(AppDelegate::shared()->rootViewController()->home());
        QVERIFY(home);
        QCOMPARE(home->titles().first(), QStringLiteral("推荐"));
        // Logged out, the first channel's page fills with the guest token.
        QTRY_COMPARE(home->page(0)->count(), 10);
        QCOMPARE(sandbox->requests(QStringLiteral("api/content/getContentList")).first().value(QStringLiteral("token")),
                 ConfigManger::manger()->config().token);
        // The next page at the end of the list.
        home->page(0)->list()->fetchMore(QModelIndex());
        QTRY_COMPARE(home->page(0)->count(), 20);

        // Sign in: the feed reloads for the member.
        QVERIFY(signInDemoMember());
        const User member = UserManger::manger()->user();
        QTRY_COMPARE(home->page(0)->count(), 10);
        QTRY_VERIFY(!home->page(0)->list()->refreshing());
        QCOMPARE(sandbox->requests(QStringLiteral("api/content/getContentList")).last().value(QStringLiteral("token")),
                 member.token);

        // Quick share of the first row to a WeChat chat; WeChat answers success.
        FakeShareSdks sdks = FakeShareSdks::install();
        ShareManger::manger()->registerShareManger();
        const Home article = home->page(0)->rows().first();
        QCOMPARE(article.shareType, 0);
        home->page(0)->shareRow(0);
        ShareSheet* sheet = nullptr;
        for (QObject* popup : Overlays::shared()->popups())
            sheet = sheet ? sheet : qobject_cast<ShareSheet*>(popup);
        QVERIFY(sheet);
        sheet->chooseItem(103);
        QTRY_COMPARE(sandbox->shares()->shares().size(), 1);
        QCOMPARE(sandbox->shares()->shares().first().itemId, article.id);
        QCOMPARE(sandbox->shares()->preReports().size(), 1);

        // The reward plays for the credited income.
        const auto reward = [] {
            for (QObject* popup : Overlays::shared()->popups()) {
                if (auto* shown = qobject_cast<RewardPopup*>(popup))
                    return shown;
            }
            return static_cast<RewardPopup*>(nullptr);
        };
        QTRY_VERIFY(reward() != nullptr);
        QCOMPARE(reward()->text(), QStringLiteral("分享获得\n+￥0.30"));
        QTRY_VERIFY_WITH_TIMEOUT(reward() == nullptr, 4000); // gone after 2 s

        // The member's next answer shows the credit.
        const QString money = moneyOf(member.token);
        QVERIFY2(money.toDouble() > member.money, qPrintable(money));

        // An edited order goes to the service, which then answers with it.
        home->arrow()->ArrowClick();
        home->deleteBar()->sortBtnClick();
        for (BYListItem* item : home->detailsList()->allItems()) {
            if (item->itemName() == QStringLiteral("热点"))
                item->tapped();
        }
        home->arrow()->ArrowClick();
        QTRY_VERIFY(!Interface::readFileFromPath(QStringLiteral("local_menu.text")).has_value());
        QVERIFY(!home->titles().contains(QStringLiteral("热点")));
        QCOMPARE(sandbox->content()->personChannels(member.memberId).size(), home->titles().size());
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"

// The app's real pieces against the sandbox service, over loopback HTTP: launch, sign in, share
// an article to WeChat and see the credit in the member's next answer.

#include "SandboxServer.h"
#include "SandboxShares.h"
#include "TestSupport.h"

#include "app/AppDelegate.h"
#include "content/ShareManger.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "model/ShareCodes.h"
#include "model/ShareObject.h"
#include "ShareSdkFake.h"
#include "signin/LoginViewController.h"
#include "signin/UIconTextField.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

class EndToEndTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<SandboxServer> sandbox;

    // Signs the demo member in on the login screen and waits until the screen has gone.
    static void signInDemoMember()
    {
        auto* login = new LoginViewController;
        QVERIFY(WindowPresenter::shared()->present(login, false));
        login->phone_field()->setText(QStringLiteral("13800000000"));
        login->password_field()->setText(QStringLiteral("123456"));
        login->login();
        QTRY_VERIFY(UserManger::manger()->isAutoLogin());
        QTRY_VERIFY(WindowPresenter::shared()->presentedNavigation() == nullptr);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        sandbox = std::make_unique<SandboxServer>();
        QVERIFY(sandbox->listen(0));
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(sandbox->baseUrl()));
        ShareSdks::reset();
        ShareManger::resetForTests();
    }

    void cleanup()
    {
        AppDelegate::resetForTests();
        ShareManger::resetForTests();
        ShareSdks::reset();
        sandbox.reset();
        env.reset();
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
        signInDemoMember();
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

        // The member's next answer shows the credit.
        bool answered = false;
        QString money;
        Interface::request(QStringLiteral("api/member/getMemberInfo"), Interface::Method::POST,
                           RequestParameters{{QStringLiteral("token"), member.token}}, this,
                           [&](const QJsonValue& answer, const Error& error) {
                               QVERIFY(!error);
                               money = answer[QStringLiteral("data")][QStringLiteral("money")]
                                           .toVariant().toString();
                               answered = true;
                           });
        QTRY_VERIFY(answered);
        QVERIFY2(money.toDouble() > member.money, qPrintable(money));
    }

    // The main command twice with the same home: each run starts its sandbox on a new port.
    // The second run drops what the first one cached from its sandbox (configuration,
    // channels, session) and reaches the tab shell of its own.
    void secondRunAgainstANewServiceReachesTheShell()
    {
        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(AppDelegate::shared()->rootViewController() != nullptr);
        signInDemoMember();

        // The app quits with its sandbox; the next run starts another one, on another port.
        auto next = std::make_unique<SandboxServer>();
        QVERIFY(next->listen(0));
        QVERIFY(next->baseUrl() != sandbox->baseUrl());
        AppDelegate::resetForTests();
        WindowPresenter::resetForTests();
        ConfigManger::resetForTests();
        UserManger::resetForTests();
        Overlays::resetForTests();
        sandbox = std::move(next);
        QVERIFY(ApiSessionClient::sharedClient()->setBaseUrl(sandbox->baseUrl()));

        AppDelegate::shared()->didFinishLaunchingWithOptions();
        QTRY_VERIFY(AppDelegate::shared()->rootViewController() != nullptr);
        QCOMPARE(ConfigManger::manger()->config().apiUrl, sandbox->baseText());
        QVERIFY(!UserManger::manger()->isAutoLogin()); // that member signed in at the other service
        QVERIFY(!Interface::readFileFromPath(QStringLiteral("usr.txt")).has_value());
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"

// The app's wiring of screens built in different parts of the code: every tab has its root and
// every target of the member tab opens its screen.

#include "AppTestSupport.h"

#include "app/AppScreens.h"
#include "model/Home.h"
#include "model/TZImage.h"
#include "ui/ScreenRegistry.h"
#include "ui/WebEngineStart.h"
#include "ui/BaseViewController.h"

#include <QtTest>

class TestTabRoots : public QObject
{
    Q_OBJECT

private slots:
    // Every screen opened by name across features (the member tab's menu and header, the page
    // commands, the settings page, the tab shell's login) has its opener once the tab roots are in.
    void namedScreensOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("screen");
        const QVariant none;
        QTest::newRow("cash record") << ScreenName::CashRecord << none << "CashRecordViewController";
        QTest::newRow("withdrawal") << ScreenName::Withdrawal << none << "WithdrawWebViewController";
        QTest::newRow("income details") << ScreenName::IncomeDetails << none << "CashDetailViewController";
        QTest::newRow("recruiting") << ScreenName::Recruiting << none << "PupilViewController";
        QTest::newRow("pupils") << ScreenName::Pupils << none << "PupilRankViewController";
        QTest::newRow("wake-up messages") << ScreenName::WakeUpMessages << none << "SendMsgTopupilViewController";
        QTest::newRow("ranking") << ScreenName::Ranking << none << "UserRankViewController";
        QTest::newRow("school") << ScreenName::School << none << "NGCViewController";
        QTest::newRow("profile form") << ScreenName::ProfileForm << none << "UserPrivacyViewController";
        QTest::newRow("settings") << ScreenName::Settings << none << "SettingViewController";
        QTest::newRow("login") << ScreenName::Login << none << "LoginViewController";
        QTest::newRow("password change") << ScreenName::ChangePassword << none << "ForgetPasswordController";
        Home article;
        article.id = QStringLiteral("15");
        QTest::newRow("article") << ScreenName::Article << QVariant::fromValue(article) << "ItemDetailViewController";
        TZImage poster;
        poster.tz_id = QStringLiteral("3");
        QTest::newRow("poster page") << ScreenName::PosterPage << QVariant::fromValue(poster) << "ImageInfoViewController";
    }
    void namedScreensOpen()
    {
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QString, screen);
        AppShellEnvironment env;
        ScreenRegistry::unplugAll();
        installTabRoots();
        std::unique_ptr<BaseViewController> made(ScreenRegistry::openScreen(
            name, {.url = QStringLiteral("https://m.example.com/page.html"), .title = QStringLiteral("标题"), .value = value}));
        QVERIFY(made);
        QCOMPARE(QString::fromLatin1(made->metaObject()->className()), screen);
    }

    void everyTabHasItsRoot()
    {
        AppShellEnvironment env;
        // Not the test set-up's placeholder pages: only what the app installs.
        MainViewController::resetForTests();
        installTabRoots();
        for (auto entry : {MainViewController::ImageEntry, MainViewController::TaskEntry,
                           MainViewController::ProfileEntry})
            QVERIFY(MainViewController::hasRootFactory(entry));
    }

    // The task tab's page is made with the shell, but the web engine starts only once that page
    // loads (its tab shown): a start with the feed selected maps no part of the engine.
    void webEngineWaitsForTheFirstPage()
    {
        AppShellEnvironment env;
        MainViewController::resetForTests();
        installTabRoots();
        PlaceholderViewController::fillEmptyTabs();
        installConfig({{"tabMenu", tabMenu({1, 1, 1, 1})}});
        int starts = 0;
        WebEngineStart::resetForTests();
        WebEngineStart::setStarter([&starts] { ++starts; });
        MainViewController main;
        main.loadViewIfNeeded();
        QVERIFY(main.task());
        QCOMPARE(starts, 0);
        const int taskTab = main.tabNavigations().indexOf(main.task()->navigationController());
        QVERIFY(taskTab > 0);
        main.setSelectedIndex(taskTab);
        QVERIFY(main.task()->isViewLoaded());
        QCOMPARE(starts, 1);
        WebEngineStart::resetForTests();
    }
};

QTEST_MAIN(TestTabRoots)
#include "tst_tabroots.moc"

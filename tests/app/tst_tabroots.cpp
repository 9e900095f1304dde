// The app's wiring of screens built in different parts of the code: every tab has its root and
// every target of the member tab opens its screen.

#include "AppTestSupport.h"

#include "app/AppScreens.h"
#include "member/ProfileTargets.h"
#include "ui/BaseViewController.h"

#include <QtTest>

class TestTabRoots : public QObject
{
    Q_OBJECT

private slots:
    void memberTargetsOpenTheirScreens_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("screen");
        QTest::newRow("cash record") << int(ProfileTarget::CashRecord) << "CashRecordViewController";
        QTest::newRow("withdrawal") << int(ProfileTarget::Withdrawal) << "WithdrawWebViewController";
        QTest::newRow("income details") << int(ProfileTarget::IncomeDetails) << "CashDetailViewController";
        QTest::newRow("recruiting") << int(ProfileTarget::Recruiting) << "PupilViewController";
        QTest::newRow("pupils") << int(ProfileTarget::Pupils) << "PupilRankViewController";
        QTest::newRow("wake-up messages") << int(ProfileTarget::WakeUpMessages) << "SendMsgTopupilViewController";
        QTest::newRow("ranking") << int(ProfileTarget::Ranking) << "UserRankViewController";
        QTest::newRow("school") << int(ProfileTarget::School) << "NGCViewController";
        QTest::newRow("profile form") << int(ProfileTarget::ProfileForm) << "UserPrivacyViewController";
        QTest::newRow("settings") << int(ProfileTarget::Settings) << "SettingViewController";
    }
    void memberTargetsOpenTheirScreens()
    {
        QFETCH(int, target);
        QFETCH(QString, screen);
        AppShellEnvironment env;
        ProfileTargets::resetForTests();
        installTabRoots();
        std::unique_ptr<BaseViewController> made(ProfileTargets::make(
            ProfileTarget(target), {QStringLiteral("https://m.example.com/page.html"), QStringLiteral("标题")}));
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
};

QTEST_MAIN(TestTabRoots)
#include "tst_tabroots.moc"

// Fault drill of the sign-in screens: the login under every fault of FaultDrill.
#include "SignInFixture.h"
#include "FaultDrill.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "signin/LoginViewController.h"
#include "ui/StatusHud.h"

class DrillSignIn : public QObject
{
    Q_OBJECT
    std::unique_ptr<SignInFixture> f;

private slots:
    void init() { f = std::make_unique<SignInFixture>(); }
    void cleanup() { f.reset(); }

    void login_data() { FaultDrill::addRows(); }
    void login()
    {
        QFETCH(Fault, fault);
        // What the app had cached before: the channels and an earlier member's phone number.
        const QJsonObject channels{{"data", QJsonArray{QJsonObject{{"id", 1}, {"type", "推荐"}}}}};
        QVERIFY(Interface::writeFile(channels, "menu.txt"));
        LoginViewController* login = f->present(new LoginViewController);
        SignInFixture::type(login->phone_field(), "13800138000");
        SignInFixture::type(login->password_field(), "secret");
        const ScriptedAnswer good = ScriptedAnswer::json(
            parseObject(R"({"code": 0, "message": "ok", "data": {"member": {"memberId": 42, "token": "t"}}})"));
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/member/login"}, good);
            login->login();
            QVERIFY(SignInFixture::waitForAnswer());
            flushQueuedDeliveries();
        }
        // No spinner left; one clear message; nobody signed in; the screen and its fields stay.
        QVERIFY(!(StatusHud::shared()->isActive() && StatusHud::shared()->kind() == StatusHud::Spinner));
        QVERIFY2(!SignInFixture::toasts().isEmpty(), "no message");
        QVERIFY2(FaultDrill::isClearMessage(SignInFixture::toasts().last()), qPrintable(SignInFixture::toasts().last()));
        QVERIFY(!UserManger::manger()->isAutoLogin());
        QCOMPARE(SignInFixture::navigation()->topViewController(), login);
        QCOMPARE(login->password_field()->text(), QStringLiteral("secret"));
        QCOMPARE(Interface::readFileFromPath("menu.txt").value_or(QJsonObject()), channels);
    }
};

QTEST_MAIN(DrillSignIn)
#include "tst_drill_signin.moc"

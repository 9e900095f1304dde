/*
 * Tests the two password screens through SignInFixture, which supplies the scripted service
 * double, the recorded toasts and HUD entries, analytics and the navigation stack.
 * ForgetPasswordController is the first screen: it checks the phone number and SMS code and posts
 * them to checkVerifyCode, then pushes ChangePasswordController. The second screen posts
 * findPassword for a recovery or modifyPassword for a change. Each test function and each data row
 * gets a fresh fixture in init, with a login screen that openForget puts at the bottom of the
 * stack before anything else is pushed.
 */
#include "SignInFixture.h"

#include "core/Interface.h"
#include "platform/Analytics.h"
#include "signin/ChangePasswordController.h"
#include "signin/CodeButton.h"
#include "signin/ForgetPasswordController.h"
#include "signin/LoginViewController.h"
#include "ui/BaseWebController.h"

#include <QJsonArray>

class PasswordTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<SignInFixture> f;
    // The login screen at the bottom of the stack; openForget pushes on top of it, and the
    // recovery test expects the stack to pop back to it.
    LoginViewController* root = nullptr;

    // The first screen on the sign-in stack, as the login screen or the settings page opens it.
    ForgetPasswordController* openForget(bool isModify)
    {
        // The title depends on the mode, and provedCodeOpensTheSecondScreen expects the second
        // screen to carry the same title.
        auto* forget = new ForgetPasswordController;
        forget->setIsModify(isModify);
        forget->setTitle(isModify ? QStringLiteral("修改密码") : QStringLiteral("设置新密码"));
        return f->pushOn(root, forget);
    }
    ChangePasswordController* openChange(bool isModify)
    {
        // Builds login, forget and change directly instead of going through next(), so tests of
        // the second screen need no scripted verify-code answer. The fixed telephone and
        // verifyCode params are what the recovery request is expected to send.
        ForgetPasswordController* forget = openForget(isModify);
        auto* change = new ChangePasswordController;
        change->setIsModify(isModify);
        change->setParams({{"telephone", "13800138000"}, {"verifyCode", "5566"}});
        SignInFixture::navigation()->pushViewController(change, false);
        // The first screen only has to be on the stack below the second; it is not used
        // afterwards.
        Q_UNUSED(forget);
        // Clears the HUD entries recorded while the stack was set up, so tests of the second
        // screen compare only their own entries.
        Recorded::resetHud();
        return change;
    }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        root = new LoginViewController;
        // Analytics are cleared so that contactPage can assert that nothing was recorded when no
        // page opens.
        Recorded::clearAnalytics();
    }
    void cleanup()
    {
        // The pointer is dropped before the fixture is reset, so no test sees a screen from an
        // earlier run.
        root = nullptr;
        f.reset();
    }

    void checkValidation_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toast");
        // Each row gets past every check before the one it fails. "12 digits" has a non-empty
        // phone, so it reaches the format check, and "no code" has a valid 11-digit number.
        QTest::newRow("no phone") << "" << "1" << "输入手机号";
        QTest::newRow("12 digits") << "138001380001" << "1" << "输入正确手机号";
        QTest::newRow("no code") << "13800138000" << "" << "请输入验证码";
    }
    void checkValidation()
    {
        QFETCH(QString, phone);
        QFETCH(QString, code);
        QFETCH(QString, toast);
        ForgetPasswordController* forget = openForget(false);
        forget->creatrTimer(); // a running count-down changes nothing
        SignInFixture::type(forget->phone_field(), phone);
        SignInFixture::type(forget->code_field(), code);
        forget->next();
        QCOMPARE(SignInFixture::toasts(), QStringList{toast});
        // settle lets any pending traffic finish, so an empty request list proves that validation
        // stopped before any request was sent.
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
    }

    void codeButtonOpensTheCardForAReset()
    {
        ForgetPasswordController* forget = openForget(false);
        // Ten digits fail the format check before any card opens.
        SignInFixture::type(forget->phone_field(), "1380013800");
        forget->getCode();
        QCOMPARE(SignInFixture::toasts(), QStringList{"输入正确手机号"});
        SignInFixture::type(forget->phone_field(), "13800138000");
        forget->getCode();
        QVERIFY(forget->imageCodeView());
        // Type 1 is the reset card; the registration screen opens its card with type 0.
        QCOMPARE(forget->imageCodeView()->type(), 1);
        // Simulates the card accepting "Zz12". The screen stores the code and starts the
        // count-down, which shows 59 at once.
        forget->yarroImageCodeViewButtonClick("Zz12");
        QCOMPARE(forget->imageCode(), QStringLiteral("Zz12"));
        QCOMPARE(forget->codeButton()->title(), QStringLiteral("重发验证码(59)"));
        // reSendCode ends a running count-down early: the button gets its resend title back,
        // becomes enabled again and stops counting.
        forget->reSendCode();
        QCOMPARE(forget->codeButton()->title(), QStringLiteral("重发验证码"));
        QVERIFY(forget->codeButton()->enabled());
        QVERIFY(!forget->codeButton()->counting());
    }

    void provedCodeOpensTheSecondScreen_data()
    {
        QTest::addColumn<bool>("isModify");
        QTest::addColumn<QString>("title");
        QTest::newRow("forgotten") << false << "设置新密码";
        QTest::newRow("change") << true << "修改密码";
    }
    void provedCodeOpensTheSecondScreen()
    {
        QFETCH(bool, isModify);
        QFETCH(QString, title);
        f->service->setAnswer("api/member/checkVerifyCode", ScriptedAnswer::envelope(0));
        ForgetPasswordController* forget = openForget(isModify);
        SignInFixture::type(forget->phone_field(), "13800138000");
        SignInFixture::type(forget->code_field(), "5566");
        forget->next();
        QVERIFY(SignInFixture::waitForAnswer());
        const RecordedRequest request = f->service->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/member/checkVerifyCode"));
        // Only the first three keys are compared, and in order; any extra keys after them are not
        // checked.
        QCOMPARE(request.keys().mid(0, 3), (QStringList{"telephone", "type", "verifyCode"}));
        QCOMPARE(request.parameter("telephone"), QStringLiteral("13800138000"));
        // The type parameter is "1" in both modes, so the change flow verifies its code the same
        // way a recovery does.
        QCOMPARE(request.parameter("type"), QStringLiteral("1"));
        QCOMPARE(request.parameter("verifyCode"), QStringLiteral("5566"));

        auto* change = qobject_cast<ChangePasswordController*>(SignInFixture::navigation()->topViewController());
        QVERIFY(change);
        QCOMPARE(change->title(), title);
        QCOMPARE(change->isModify(), isModify);
        QCOMPARE(change->params().value("telephone").toString(), QStringLiteral("13800138000"));
        QCOMPARE(change->params().value("verifyCode").toString(), QStringLiteral("5566"));
        // Depth 3 means login, forget and change.
        QCOMPARE(SignInFixture::navigation()->depth(), 3); // the first screen stays below
    }

    void refusedCodeStays()
    {
        // A non-zero envelope code is a refusal; its message is shown as the toast and no screen
        // is pushed.
        f->service->setAnswer("api/member/checkVerifyCode", ScriptedAnswer::envelope(5, "验证码错误"));
        ForgetPasswordController* forget = openForget(false);
        SignInFixture::type(forget->phone_field(), "13800138000");
        SignInFixture::type(forget->code_field(), "0000");
        forget->next();
        QVERIFY(SignInFixture::waitForAnswer());
        QCOMPARE(SignInFixture::toasts(), QStringList{"验证码错误"});
        QCOMPARE(SignInFixture::navigation()->topViewController(), forget);
    }

    void changeValidation_data()
    {
        QTest::addColumn<bool>("isModify");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("toast"); // empty: the request goes out
        // The old field is checked only when isModify is true. Rows fail in this order: old empty,
        // old under six characters, new empty, new under six, confirmation empty, confirmation
        // different. An empty toast means every check passed.
        QTest::newRow("old empty") << true << "" << "123456" << "123456" << "输入密码";
        QTest::newRow("old 5") << true << "12345" << "123456" << "123456" << "输入密码太过简单";
        QTest::newRow("new empty") << true << "123456" << "" << "" << "输入密码";
        QTest::newRow("new 5") << false << "" << "12345" << "12345" << "输入密码太过简单";
        QTest::newRow("no confirmation") << false << "" << "123456" << "" << "请再次输入密码";
        QTest::newRow("different") << false << "" << "123456" << "654321" << "两次输入密码不一致";
        // With isModify false, an empty old field does not stop the request.
        QTest::newRow("recovery ignores the old field") << false << "" << "123456" << "123456" << "";
        // Seventeen characters pass, so the validation has no upper length bound that a row
        // reaches.
        QTest::newRow("17 characters") << true << "123456" << "12345678901234567"
                                       << "12345678901234567" << "";
    }
    void changeValidation()
    {
        QFETCH(bool, isModify);
        QFETCH(QString, old);
        QFETCH(QString, password);
        QFETCH(QString, check);
        QFETCH(QString, toast);
        ChangePasswordController* change = openChange(isModify);
        SignInFixture::type(change->old_pass_field(), old);
        SignInFixture::type(change->pass_field(), password);
        SignInFixture::type(change->check_field(), check);
        change->next();
        if (toast.isEmpty()) {
            // On success the test also waits for the answer, so it is handled before cleanup tears
            // the fixture down.
            QVERIFY(f->service->waitForRequests(1));
            QVERIFY(SignInFixture::waitForAnswer());
        } else {
            QCOMPARE(SignInFixture::toasts(), QStringList{toast});
            QVERIFY(f->service->settle());
            QVERIFY(f->service->requests().isEmpty());
        }
    }

    void recoverySendsTheConfirmationAndReturnsToLogin()
    {
        // A recovery posts the params from openChange together with the new password and sends no
        // token.
        f->service->setAnswer("api/member/findPassword", ScriptedAnswer::envelope(0));
        ChangePasswordController* change = openChange(false);
        SignInFixture::type(change->pass_field(), "abcdef");
        SignInFixture::type(change->check_field(), "abcdef");
        change->next();
        QVERIFY(SignInFixture::waitForAnswer());
        const RecordedRequest request = f->service->requests().first();
        QCOMPARE(request.path, QStringLiteral("/api/member/findPassword"));
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.keys().mid(0, 3), (QStringList{"telephone", "verifyCode", "password"}));
        QCOMPARE(request.parameter("telephone"), QStringLiteral("13800138000"));
        QCOMPARE(request.parameter("verifyCode"), QStringLiteral("5566"));
        QCOMPARE(request.parameter("password"), QStringLiteral("abcdef"));
        QVERIFY(!request.hasParameter("token"));
        QCOMPARE(SignInFixture::toasts(), QStringList{"修改成功"});
        // A recovery does not ask for a logout; it pops the stack back to the login screen,
        // leaving depth 1.
        QVERIFY(!UserManger::manger()->isExit());
        QCOMPARE(SignInFixture::navigation()->topViewController(), root);
        QCOMPARE(SignInFixture::navigation()->depth(), 1);
    }

    void changeSendsTheTokenAndAsksForLogout()
    {
        // The change request takes its token from the member document in usr.txt, so that document
        // is written before the screen sends anything.
        Interface::writeFile(parseObject(
                                 R"({"code": 0, "data": {"member": {"memberId": 3, "token": "member-token"}}})"),
                             "usr.txt");
        f->service->setAnswer("api/member/modifyPassword", ScriptedAnswer::envelope(0));
        ChangePasswordController* change = openChange(true);
        SignInFixture::type(change->old_pass_field(), "old-pass");
        SignInFixture::type(change->pass_field(), "new-pass");
        SignInFixture::type(change->check_field(), "new-pass");
        change->next();
        QVERIFY(SignInFixture::waitForAnswer());
        const RecordedRequest request = f->service->requests().first();
        QCOMPARE(request.path, QStringLiteral("/api/member/modifyPassword"));
        QCOMPARE(request.keys().mid(0, 3), (QStringList{"oldPassword", "newPassword", "token"}));
        QCOMPARE(request.parameter("oldPassword"), QStringLiteral("old-pass"));
        QCOMPARE(request.parameter("newPassword"), QStringLiteral("new-pass"));
        QCOMPARE(request.parameter("token"), QStringLiteral("member-token"));
        QCOMPARE(SignInFixture::toasts(), QStringList{"修改成功"});
        // A successful change sets the exit flag that asks for a logout, unlike a recovery.
        QVERIFY(UserManger::manger()->isExit());
        QCOMPARE(SignInFixture::navigation()->depth(), 1);
    }

    // A refused change is an information HUD, a refused recovery a toast; no answer is the
    // network toast for both.
    void refusals_data()
    {
        QTest::addColumn<bool>("isModify");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("message");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("hud");
        const QJsonValue text(QStringLiteral("旧密码错误"));
        QTest::newRow("change refused") << true << 200 << text << "" << "info:旧密码错误";
        QTest::newRow("recovery refused") << false << 200 << text << "旧密码错误" << "";
        QTest::newRow("no answer") << true << 500 << text << "当前网络不稳定，请稍后重试！" << "";
        // The message by the toast's rule, in the HUD as in the toast.
        QTest::newRow("change, message a number") << true << 200 << QJsonValue(9) << "" << "info:出错了";
        QTest::newRow("recovery, message an array") << false << 200 << QJsonValue(QJsonArray{"x"}) << "出错了" << "";
        QTest::newRow("change, message null") << true << 200 << QJsonValue() << "" << "info:未知错误";
    }
    void refusals()
    {
        QFETCH(bool, isModify);
        QFETCH(int, status);
        QFETCH(QJsonValue, message);
        QFETCH(QString, toast);
        QFETCH(QString, hud);
        // With status 200 the body is a refusal with code 9 and the row's message; any other
        // status is an HTTP error carrying no envelope.
        const ScriptedAnswer refused = status == 200
            ? ScriptedAnswer::json(QJsonObject{{"code", 9}, {"message", message}})
            : ScriptedAnswer::httpError(status);
        // The default answer covers whichever path the mode posts to, findPassword or
        // modifyPassword.
        f->service->setDefaultAnswer(refused);
        ChangePasswordController* change = openChange(isModify);
        SignInFixture::type(change->old_pass_field(), "old-pass");
        SignInFixture::type(change->pass_field(), "new-pass");
        SignInFixture::type(change->check_field(), "new-pass");
        change->next();
        QVERIFY(SignInFixture::waitForAnswer());
        QCOMPARE(SignInFixture::toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        // The first two HUD entries are skipped, so only what comes after them is compared with
        // the row's expectation.
        QCOMPARE(SignInFixture::hud().mid(2), hud.isEmpty() ? QStringList() : QStringList{hud});
        QVERIFY(!UserManger::manger()->isExit());
        // A refusal leaves the second screen on top and does not ask for a logout.
        QCOMPARE(SignInFixture::navigation()->topViewController(), change);
    }

    void contactPage_data()
    {
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("opened"); // empty: nothing opens
        // The screen drops the last two characters of the about address and appends the shown
        // suffix: "…?v=" becomes "…?" plus the suffix, and "ab" leaves only the suffix. One
        // character or none opens nothing.
        QTest::newRow("address") << "https://example.org/about?v=" << "https://example.org/about?2.1.3";
        QTest::newRow("two characters") << "ab" << "2.1.3";
        QTest::newRow("one character") << "a" << "";
        QTest::newRow("none") << "" << "";
    }
    void contactPage()
    {
        QFETCH(QString, about);
        QFETCH(QString, opened);
        AppConfig config = ConfigManger::manger()->config();
        config.h5Url = QJsonObject{{"about", about}};
        ConfigManger::manger()->setConfig(config);
        ForgetPasswordController* forget = openForget(false);
        forget->contact();
        auto* page = qobject_cast<BaseWebController*>(SignInFixture::navigation()->topViewController());
        if (opened.isEmpty()) {
            QVERIFY(!page);
            QVERIFY(Recorded::analytics().isEmpty());
            return;
        }
        QVERIFY(page);
        QCOMPARE(page->title(), QStringLiteral("联系我们"));
        QCOMPARE(page->url(), opened);
        // Opening the page also records an analytics event whose eventId is checked here.
        QCOMPARE(Recorded::analytics().last().values.value("eventId").toString(), QStringLiteral("me_connect"));
    }
};

// QTEST_MAIN supplies main(). The moc include that follows is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(PasswordTest)
#include "tst_password.moc"

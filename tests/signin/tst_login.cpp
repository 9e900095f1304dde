/*
 * Drives the login screen through SignInFixture: each test gets a new fixture and a newly
 * presented LoginViewController, types into its fields, calls login() or a return key handler, and
 * waits for scripted answers. Answers are set per API path with setAnswer before login runs, and
 * the fixture's service records every request so parameters, order and absence can be checked.
 * After the answer, tests compare toasts, HUD entries, the stored usr.txt document, remembered
 * defaults, push alias requests and the navigation stack. The last tests follow the screen into
 * registration, recovery and password change, and check that the typed secrets never appear in the
 * captured log.
 */
#include "SignInFixture.h"

#include "core/Interface.h"
#include "platform/UserDefaults.h"
#include "signin/ChangePasswordController.h"
#include "signin/ForgetPasswordController.h"
#include "signin/LoginViewController.h"
#include "signin/RegisterViewController.h"
#include "signin/YarroImageCodeView.h"

#include <QSignalSpy>

namespace {
// A successful answer: code 0 and a member with id 42 and a token; the success test expects "42"
// as push alias and member id, and "tok-42" as access_token.
const char* kGoodAnswer =
    R"({"code": 0, "message": "ok", "data": {"member": {"memberId": 42, "token": "tok-42"}}})";
} // namespace

class LoginTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<SignInFixture> f;
    // Reset to null in cleanup before the fixture goes, so no test reaches a screen of an earlier
    // fixture.
    LoginViewController* login = nullptr;

    // Types both texts through the fixture, the same way a user's input would reach the fields.
    void fill(const QString& phone, const QString& password)
    {
        SignInFixture::type(login->phone_field(), phone);
        SignInFixture::type(login->password_field(), password);
    }

private slots:
    // Each test function runs against a new fixture and a newly presented login screen.
    void init()
    {
        f = std::make_unique<SignInFixture>();
        login = f->present(new LoginViewController);
    }
    void cleanup()
    {
        login = nullptr;
        f.reset();
    }

    void screenSetUp()
    {
        QCOMPARE(login->title(), QStringLiteral("登录"));
        QVERIFY(login->showClose());
        // No remembered number: the empty (not absent) text.
        QVERIFY(login->phone_field()->text().isEmpty());
        QVERIFY(!login->phone_field()->text().isNull());
        QCOMPARE(login->phone_field()->placeholder(), QStringLiteral("请输入你的手机号"));
        QVERIFY(login->password_field()->secure());
    }

    void remembersThePhoneNumberOfTheLastLogin()
    {
        UserDefaults::standard().setObject(QStringLiteral("13800138000"), "phone_number");
        // A second screen is built after the number is stored, so its view load must read the
        // default; it is not presented and is deleted here.
        auto* again = new LoginViewController;
        again->loadViewIfNeeded();
        QCOMPARE(again->phone_field()->text(), QStringLiteral("13800138000"));
        delete again;
    }

    void validation_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("toast");
        // The phone is checked first: with an empty phone and an empty password only the phone
        // toast appears.
        QTest::newRow("no phone") << QString() << "secret" << "输入手机号";
        QTest::newRow("empty phone") << "" << "" << "输入手机号";
        QTest::newRow("9 digits") << "138001380" << "secret" << "输入正确手机号";
        // Length comes before the password check: 12 digits with an empty password still gets the
        // number toast; 9 and 12 both fail, and sendsTheLogin shows 11 is accepted.
        QTest::newRow("12 digits") << "138001380001" << "" << "输入正确手机号";
        QTest::newRow("no password") << "13800138000" << QString() << "输入密码";
        QTest::newRow("empty password") << "13800138000" << "" << "输入密码";
    }
    void validation()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(QString, toast);
        fill(phone, password);
        login->login();
        QCOMPARE(SignInFixture::toasts(), QStringList{toast});
        // No spinner was shown, and after settling no request went out: failed validation stops
        // before the network.
        QVERIFY(SignInFixture::hud().isEmpty());
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
    }

    // Only the length of the number counts; a one-character password is sent; no token.
    void sendsTheLogin()
    {
        // Eleven characters including a letter pass, so only the length is checked.
        fill("1380013800a", "p");
        login->login();
        QCOMPARE(SignInFixture::hud(), QStringList{"spinner"});
        QVERIFY(f->service->waitForRequests(1));
        const RecordedRequest& request = f->service->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/member/login"));
        QCOMPARE(request.parameter("telephone"), QStringLiteral("1380013800a"));
        QCOMPARE(request.parameter("password"), QStringLiteral("p"));
        QVERIFY(!request.hasParameter("token"));
        // telephone and password are the first two parameters, in that order.
        QCOMPARE(request.keys().mid(0, 2), (QStringList{"telephone", "password"}));
        // Waits for the request to finish so it does not outlive the test.
        QVERIFY(SignInFixture::waitForAnswer());
    }

    void successStartsTheSession()
    {
        f->service->setAnswer("api/member/login", ScriptedAnswer::json(parseObject(kGoodAnswer)));
        QStringList events;
        QObject context;
        // Dismissal and notifications go into one list so their relative order can be checked.
        connect(WindowPresenter::shared(), &WindowPresenter::presentedChanged, &context,
                [&events] { events.append("dismissed"); });
        connect(NotificationCenter::defaultCenter(), &NotificationCenter::delivered, &context,
                [&events](const QString& name) { events.append(name); });
        fill("13800138000", "secret");
        login->login();
        QVERIFY(SignInFixture::waitForAnswer());

        // The number is remembered only on success; failureKeepsEverything shows it is not stored
        // otherwise.
        QCOMPARE(UserDefaults::standard().stringForKey("phone_number"), QStringLiteral("13800138000"));
        // (Leaving the screen dismisses the status HUD again.)
        QCOMPARE(SignInFixture::hud().mid(0, 3), (QStringList{"spinner", "dismiss", "success:登陆成功"}));
        // The whole answer, not only the member, is stored as usr.txt.
        QCOMPARE(*Interface::readFileFromPath("usr.txt"), parseObject(kGoodAnswer));
        QCOMPARE(f->push->aliasRequests.size(), 1);
        QCOMPARE(f->push->aliasRequests.first().alias, QStringLiteral("42"));
        QCOMPARE(UserDefaults::standard().stringForKey("access_token"), QStringLiteral("tok-42"));
        QVERIFY(UserManger::manger()->isAutoLogin());
        QCOMPARE(UserManger::manger()->user().memberId, QStringLiteral("42"));
        QVERIFY(!WindowPresenter::shared()->presentedNavigation());

        // The three reloads go out after the dismissal, once each, in this order.
        QTRY_COMPARE(events.size(), 4);
        flushQueuedDeliveries();
        QCOMPARE(events, (QStringList{"dismissed", "reload_home_list", "reload_image_list",
                                      "reload_task_list"}));
        // Completes the one pending alias request.
        QVERIFY(f->push->answerAlias(0));
    }

    // A failed login signs nobody in and overwrites nothing: the earlier member document, the
    // remembered number, the flag and the alias stay. A refusal shows its "message" by the
    // toast's rule: a text as it is ("未知错误" when empty, missing or null), anything else
    // "出错了".
    void failureKeepsEverything_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        // A refusal shows its message as the toast.
        QTest::newRow("refused") << QByteArray(R"({"code": 1, "message": "密码错误"})") << 200
                                 << "密码错误";
        // A body that is not JSON, or JSON that is not an object, gives the network toast,
        // whatever the status.
        QTest::newRow("no answer") << QByteArray("oops") << 500 << "当前网络不稳定，请稍后重试！";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << 200
                                       << "当前网络不稳定，请稍后重试！";
        // Answers that do not say "refused" but hold no member record.
        QTest::newRow("no code, no data") << QByteArray(R"({"message": "登录失败"})") << 200 << "登录失败";
        QTest::newRow("null code, empty data") << QByteArray(R"({"code": null, "data": {}})") << 200
                                               << "未知错误";
        QTest::newRow("null code, null member") << QByteArray(R"({"code": null, "data": {"member": null}})")
                                                << 200 << "未知错误";
        // Code 0 alone is not success: an empty member object fails, and its empty message shows
        // as "未知错误".
        QTest::newRow("code 0, empty member") << QByteArray(R"({"code": 0, "message": "", "data": {"member": {}}})")
                                              << 200 << "未知错误";
        // A member that is not an object fails too, and the message "ok" is shown as the toast.
        QTest::newRow("code 0, member not an object")
            << QByteArray(R"({"code": 0, "message": "ok", "data": {"member": "42"}})") << 200 << "ok";
        QTest::newRow("code 0, data an array") << QByteArray(R"({"code": 0, "data": [{"memberId": 1}]})")
                                               << 200 << "未知错误";
        // The refusal's message of every kind.
        QTest::newRow("message empty") << QByteArray(R"({"code": 1, "message": ""})") << 200 << "未知错误";
        QTest::newRow("message missing") << QByteArray(R"({"code": 1})") << 200 << "未知错误";
        QTest::newRow("message null") << QByteArray(R"({"code": 1, "message": null})") << 200 << "未知错误";
        QTest::newRow("message a number") << QByteArray(R"({"code": 1, "message": 404})") << 200 << "出错了";
        QTest::newRow("message a boolean") << QByteArray(R"({"code": 1, "message": true})") << 200 << "出错了";
        QTest::newRow("message an array") << QByteArray(R"({"code": 1, "message": ["密码错误"]})") << 200
                                          << "出错了";
        QTest::newRow("message an object") << QByteArray(R"({"code": 1, "message": {"text": "密码错误"}})")
                                           << 200 << "出错了";
    }
    void failureKeepsEverything()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, toast);
        // An earlier member document is written first, so the test can prove the failure leaves it
        // as it was.
        const QJsonObject earlier = parseObject(R"({"code": 0, "data": {"member": {"memberId": 7}}})");
        QVERIFY(Interface::writeFile(earlier, "usr.txt"));
        // Each row's body is served raw with its own HTTP status.
        f->service->setAnswer("api/member/login", ScriptedAnswer::raw(body, "application/json", status));
        fill("13800138000", "secret");
        login->login();
        QVERIFY(SignInFixture::waitForAnswer());
        QCOMPARE(SignInFixture::toasts(), QStringList{toast});
        QCOMPARE(SignInFixture::hud(), (QStringList{"spinner", "dismiss"}));
        QVERIFY(!UserManger::manger()->isAutoLogin());
        QVERIFY(!UserDefaults::standard().contains("phone_number"));
        QCOMPARE(*Interface::readFileFromPath("usr.txt"), earlier);
        QVERIFY(f->push->aliasRequests.isEmpty());
        // The screen stays on top and keeps the typed password for another try.
        QCOMPARE(SignInFixture::navigation()->topViewController(), login);
        QCOMPARE(login->password_field()->text(), QStringLiteral("secret"));
    }

    // An answer holding a null cannot be stored as it is; the app must not go on as the
    // member of the older document.
    void answerWithANullReplacesTheOlderMember()
    {
        QVERIFY(Interface::writeFile(parseObject(
                                         R"({"code": 0, "data": {"member": {"memberId": 7}}})"),
                                     "usr.txt"));
        // The answer holds a null message, a null nickname and a null inside the carousel array.
        f->service->setAnswer(
            "api/member/login",
            ScriptedAnswer::raw(R"({"code": 0, "message": null, "data": {"member":
                {"memberId": 42, "nickname": null, "carousel": [null, {"a": 1}]}}})",
                                "application/json"));
        fill("13800138000", "secret");
        login->login();
        QVERIFY(SignInFixture::waitForAnswer());
        // The new member 42 is used, not member 7 of the older document.
        QCOMPARE(UserManger::manger()->user().memberId, QStringLiteral("42"));
        QVERIFY(UserManger::manger()->isAutoLogin());
        const QJsonObject stored = *Interface::readFileFromPath("usr.txt");
        // The stored document drops the null message key and the null array element, leaving one
        // carousel entry.
        QVERIFY(!stored.contains("message"));
        QCOMPARE(stored["data"]["member"]["carousel"].toArray().size(), 1);
    }

    void returnKey()
    {
        // Return on the phone field, or on the password field with an empty phone: no login.
        fill("", "secret");
        QVERIFY(login->textFieldShouldReturn(login->password_field()));
        fill("13800138000", "secret");
        // Return on the phone field never logs in, even with both fields filled.
        QVERIFY(login->textFieldShouldReturn(login->phone_field()));
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
        // The empty-phone return shown above sends nothing and shows no toast either.
        QVERIFY(SignInFixture::toasts().isEmpty());
        // With a phone filled in, return on the password field sends the login.
        QVERIFY(login->textFieldShouldReturn(login->password_field()));
        QVERIFY(f->service->waitForRequests(1));
        QVERIFY(SignInFixture::waitForAnswer());
    }

    void opensRegistrationAndRecovery()
    {
        QSignalSpy pushed(SignInFixture::navigation(), &BaseNavigationController::pushed);
        login->regist();
        auto* registration = qobject_cast<RegisterViewController*>(SignInFixture::navigation()->topViewController());
        QVERIFY(registration);
        QCOMPARE(registration->title(), QStringLiteral("注册"));
        QVERIFY(registration->showBack());
        // The second argument of pushed is the animation flag; registration is pushed animated.
        QCOMPARE(pushed.last().at(1).toBool(), true);

        registration->login(); // back to the login screen
        QCOMPARE(SignInFixture::navigation()->topViewController(), login);

        login->forgetPass();
        auto* forget = qobject_cast<ForgetPasswordController*>(SignInFixture::navigation()->topViewController());
        QVERIFY(forget);
        QCOMPARE(forget->title(), QStringLiteral("设置新密码"));
        // Recovery opens the new-password screen in its non-modify mode.
        QVERIFY(!forget->isModify());
    }

    void gotoRegisterPutsRegistrationOnTopWithoutAnimation()
    {
        // The presenter is reset so this screen is presented into a new navigation stack.
        WindowPresenter::resetForTests();
        auto* screen = new LoginViewController;
        screen->setGotoRegister(true);
        auto* stack = new QObject(this);
        QList<bool> animations;
        // The navigation controller may not exist until the screen is presented, so the push
        // listener is attached when the presented state changes; navigation() may be null then.
        connect(WindowPresenter::shared(), &WindowPresenter::presentedChanged, stack, [&] {
            if (auto* navigation = SignInFixture::navigation())
                connect(navigation, &BaseNavigationController::pushed, stack,
                        [&](QObject*, bool animated) { animations.append(animated); });
        });
        f->present(screen);
        // Depth 2 means the login screen with registration above it.
        QTRY_COMPARE(SignInFixture::navigation()->depth(), 2);
        auto* registration = qobject_cast<RegisterViewController*>(SignInFixture::navigation()->topViewController());
        QVERIFY(registration);
        QCOMPARE(registration->title(), QStringLiteral("注册"));
        // No push of this start-up was animated.
        QVERIFY(!animations.contains(true));
        registration->login();
        QCOMPARE(SignInFixture::navigation()->topViewController(), screen);
        // Deleting the context drops both connections, whose lambdas hold a reference to the local
        // list.
        delete stack;
    }

    // Passwords, SMS codes, captcha texts and tokens of these requests never reach the log.
    void secretsNeverReachTheLog()
    {
        // Captures every log message from here until stop(), across all four screens.
        LogCapture capture;
        fill("13800138000", "Login-Secret-1");
        login->login();
        QVERIFY(SignInFixture::waitForAnswer(1));

        auto* registration = f->pushOn(login, new RegisterViewController);
        SignInFixture::type(registration->phone_field(), "13800138000");
        SignInFixture::type(registration->code_field(), "SmsCode-2");
        SignInFixture::type(registration->pass_field(), "Register-Secret-3");
        SignInFixture::type(registration->check_field(), "Register-Secret-3");
        registration->regist();
        QVERIFY(SignInFixture::waitForAnswer(1));
        // Each screen's HUD entries are cleared before the next step.
        Recorded::resetHud();

        auto* change = new ChangePasswordController;
        change->setIsModify(true);
        SignInFixture::navigation()->pushViewController(change, false);
        Recorded::resetHud();
        SignInFixture::type(change->old_pass_field(), "Old-Secret-4");
        SignInFixture::type(change->pass_field(), "New-Secret-5");
        SignInFixture::type(change->check_field(), "New-Secret-5");
        change->next();
        QVERIFY(SignInFixture::waitForAnswer(1));

        YarroImageCodeView card(QStringLiteral("13800138000"));
        card.setCodeText(QStringLiteral("Captcha-6"));
        card.checkCodeImage();
        // The captcha check is waited on for two answers, unlike the single answer of the screens
        // above.
        QVERIFY(SignInFixture::waitForAnswer(2));
        capture.stop();
        const QStringList& log = capture.messages();

        // A non-empty log makes the search below meaningful; an empty one would pass trivially.
        QVERIFY(!log.isEmpty());
        // Each secret is searched for in every line, and a failure prints the offending line.
        for (const char* secret : {"Login-Secret-1", "SmsCode-2", "Register-Secret-3",
                                   "Old-Secret-4", "New-Secret-5", "Captcha-6"})
            for (const QString& line : log)
                QVERIFY2(!line.contains(QLatin1String(secret)), qPrintable(line));
    }
};

// A full application main, since the screens are widgets.
QTEST_MAIN(LoginTest)
#include "tst_login.moc"

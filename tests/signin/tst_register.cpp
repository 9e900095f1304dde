/*
 * Tests the registration screen and YarroImageCodeView, the captcha card that the screen opens
 * from its code button, through SignInFixture's scripted service, recorded toasts, HUD,
 * notifications and push-alias requests. The registration tests cover the order of the field
 * checks, the registerMember request, the session started on success and the state kept when an
 * answer carries no member. The card tests cover the captcha flow, how the image address is built
 * and how the image is fetched. The count-down test covers the code button. Each test starts from
 * a fresh fixture with the register screen pushed on a new login screen. Tests that need fixed
 * times install a ManualClock through Clock::setShared.
 */
#include "PlatformFakes.h"
#include "SignInFixture.h"

#include "core/Interface.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "signin/CodeButton.h"
#include "signin/LoginViewController.h"
#include "signin/RegisterViewController.h"
#include "signin/YarroImageCodeView.h"
#include "ui/BaseWebController.h"

#include <QBuffer>
#include <QImage>
#include <QUrlQuery>

class RegisterTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<SignInFixture> f;
    RegisterViewController* screen = nullptr;

    // Types into all five fields, including empty strings, so each call sets every field. The
    // invite defaults to empty, so most rows leave it blank.
    void fill(const QString& phone, const QString& password, const QString& check,
              const QString& code, const QString& invite = QString())
    {
        SignInFixture::type(screen->phone_field(), phone);
        SignInFixture::type(screen->pass_field(), password);
        SignInFixture::type(screen->check_field(), check);
        SignInFixture::type(screen->code_field(), code);
        SignInFixture::type(screen->invite_code_field(), invite);
    }
    // Only the token changes; the rest of the current configuration is kept. A null QString stands
    // for a configuration without a token.
    void setConfigToken(const QString& token)
    {
        AppConfig config = ConfigManger::manger()->config();
        config.token = token;
        ConfigManger::manger()->setConfig(config);
    }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        // The login screen below the register screen gives the stack a screen to return to, and
        // the screen a navigation to push pages onto.
        screen = f->pushOn(new LoginViewController, new RegisterViewController);
    }
    void cleanup()
    {
        screen = nullptr;
        f.reset();
    }

    void validation_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("agree");
        QTest::addColumn<QString>("toast");
        // The screen checks, in order: phone present, phone format, password present, length at
        // least six, confirmation present, match, code present, agreement ticked. Each row passes
        // every check before the one it fails.
        QTest::newRow("no phone") << "" << "" << "" << "" << true << "输入手机号";
        QTest::newRow("10 digits") << "1380013800" << "" << "" << "" << true << "输入正确手机号";
        QTest::newRow("no password") << "13800138000" << "" << "" << "" << true << "输入密码";
        QTest::newRow("5 characters") << "13800138000" << "12345" << "12345" << "1" << true
                                      << "输入密码太过简单";
        QTest::newRow("no confirmation") << "13800138000" << "123456" << "" << "1" << true
                                         << "请再次输入密码";
        QTest::newRow("different") << "13800138000" << "123456" << "123457" << "1" << true
                                   << "两次输入密码不一致";
        QTest::newRow("no code") << "13800138000" << "123456" << "123456" << "" << true
                                 << "请输入验证码";
        QTest::newRow("not agreed") << "13800138000" << "123456" << "123456" << "1" << false
                                    << "请勾选已阅读用户协议";
    }
    void validation()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(QString, check);
        QFETCH(QString, code);
        QFETCH(bool, agree);
        QFETCH(QString, toast);
        // The agreement starts ticked; choice toggles it, so one call leaves it unticked for the
        // last row.
        QVERIFY(screen->agreeUsrAgreement());
        if (!agree)
            screen->choice();
        fill(phone, password, check, code);
        screen->regist();
        QCOMPARE(SignInFixture::toasts(), QStringList{toast});
        QVERIFY(f->service->settle());
        QVERIFY(f->service->requests().isEmpty());
    }

    void sendsTheRegistration_data()
    {
        QTest::addColumn<QString>("configToken"); // null: the configuration has none
        QTest::addColumn<QString>("invite");
        QTest::addColumn<QString>("sentToken");
        QTest::newRow("token, invite") << "cfg-token" << "8866" << "cfg-token";
        QTest::newRow("no token, no invite") << QString() << "" << "";
    }
    void sendsTheRegistration()
    {
        QFETCH(QString, configToken);
        QFETCH(QString, invite);
        QFETCH(QString, sentToken);
        setConfigToken(configToken);
        // Thirty characters are accepted, so registration sets no upper bound that this reaches.
        const QString longPassword(30, QLatin1Char('p'));
        fill("13800138000", longPassword, longPassword, "4321", invite);
        screen->regist();
        QVERIFY(f->service->waitForRequests(1));
        const RecordedRequest request = f->service->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/api/member/registerMember"));
        QCOMPARE(request.parameter("telephone"), QStringLiteral("13800138000"));
        QCOMPARE(request.parameter("password"), longPassword);
        // A configuration without a token sends an empty token parameter.
        QCOMPARE(request.parameter("token"), sentToken);
        QCOMPARE(request.parameter("verifyCode"), QStringLiteral("4321"));
        // The teacher parameter is present only when an invite code was typed.
        QCOMPARE(request.hasParameter("teacher"), !invite.isEmpty());
        if (!invite.isEmpty())
            QCOMPARE(request.parameter("teacher"), invite);
        QVERIFY(SignInFixture::waitForAnswer());
        // No answer is scripted for registerMember here, so the test waits for the "refused"
        // toast. That makes the answer get handled inside this test.
        QCOMPARE(SignInFixture::toasts(), QStringList{"refused"});
    }

    void successStartsTheSessionAndDismissesTheStack()
    {
        f->service->setAnswer("api/member/registerMember",
                              ScriptedAnswer::envelope(0, "ok", parseObject(
                                  R"({"member": {"memberId": 77, "token": "reg-token"}})")));
        fill("13800138000", "123456", "123456", "4321");
        screen->regist();
        QVERIFY(SignInFixture::waitForAnswer());
        QCOMPARE(UserDefaults::standard().stringForKey("phone_number"), QStringLiteral("13800138000"));
        // The spinner is dismissed before the success entry, and the success message is the
        // screen's own text, not the answer's "ok".
        QCOMPARE(SignInFixture::hud().mid(0, 3), (QStringList{"spinner", "dismiss", "success:注册成功"}));
        QCOMPARE(Interface::readFileFromPath("usr.txt")->value("data")["member"]["memberId"].toInt(), 77);
        QVERIFY(UserManger::manger()->isAutoLogin());
        // Exactly one alias request is made, and the memberId 77 is sent as the string "77".
        QCOMPARE(f->push->aliasRequests.size(), 1);
        QCOMPARE(f->push->aliasRequests.first().alias, QStringLiteral("77"));
        QCOMPARE(UserDefaults::standard().stringForKey("access_token"), QStringLiteral("reg-token"));
        // A successful registration dismisses the presented sign-in navigation as a whole instead
        // of popping it.
        QVERIFY(!WindowPresenter::shared()->presentedNavigation());
        QTRY_COMPARE(f->notifications, QStringList{"reload_home_list"});
        // After any queued deliveries are flushed the list is checked again, which proves that the
        // reload notification was posted only once.
        flushQueuedDeliveries();
        QCOMPARE(f->notifications, QStringList{"reload_home_list"});
    }

    // A success answer without a member record signs nobody in: the failure toast, the earlier
    // member document kept, the stack still up, nothing posted.
    void answerWithoutMemberSignsNobodyIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        // Without a code the answer's message becomes the toast. A null code or an empty member
        // gives the unknown-error text, and a numeric message gives the generic error text, even
        // with code 0.
        QTest::newRow("no code, no data") << QByteArray(R"({"message": "注册失败"})") << "注册失败";
        QTest::newRow("null code, empty data") << QByteArray(R"({"code": null, "data": {}})") << "未知错误";
        QTest::newRow("code 0, empty member") << QByteArray(R"({"code": 0, "data": {"member": {}}})") << "未知错误";
        QTest::newRow("code 0, message a number") << QByteArray(R"({"code": 0, "message": 1, "data": null})")
                                                  << "出错了";
    }
    void answerWithoutMemberSignsNobodyIn()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        // An earlier member document is written first, so the comparison below proves that the
        // failed answer left usr.txt untouched.
        const QJsonObject earlier = parseObject(R"({"code": 0, "data": {"member": {"memberId": 7}}})");
        QVERIFY(Interface::writeFile(earlier, "usr.txt"));
        f->service->setAnswer("api/member/registerMember", ScriptedAnswer::raw(body, "application/json"));
        fill("13800138000", "123456", "123456", "4321");
        screen->regist();
        QVERIFY(SignInFixture::waitForAnswer());
        QCOMPARE(SignInFixture::toasts(), QStringList{toast});
        // Only the spinner and its dismissal are recorded; no success entry follows.
        QCOMPARE(SignInFixture::hud(), (QStringList{"spinner", "dismiss"}));
        QCOMPARE(*Interface::readFileFromPath("usr.txt"), earlier);
        QVERIFY(!UserManger::manger()->isAutoLogin());
        QVERIFY(!UserDefaults::standard().contains("phone_number"));
        QVERIFY(f->push->aliasRequests.isEmpty());
        QCOMPARE(SignInFixture::navigation()->topViewController(), screen);
    }

    void agreementTickBoxAndPage()
    {
        screen->choice();
        // choice toggles the tick, so two calls bring it back to ticked.
        QVERIFY(!screen->agreeUsrAgreement());
        screen->choice();
        QVERIFY(screen->agreeUsrAgreement());

        AppConfig config = ConfigManger::manger()->config();
        config.h5Url = parseObject("{\"regProtocol\": \"https:/" "/example.org/reg\"}");
        ConfigManger::manger()->setConfig(config);
        screen->agreement();
        auto* page = qobject_cast<BaseWebController*>(SignInFixture::navigation()->topViewController());
        QVERIFY(page);
        QCOMPARE(page->title(), QStringLiteral("用户协议"));
        QCOMPARE(page->url(), QStringLiteral("https://example.org/reg"));
    }

    void returnKeys()
    {
        // With the confirmation field empty, the password field's return key is "next", and
        // returning from it starts editing the confirmation field.
        screen->textFieldDidBeginEditing(screen->pass_field());
        QCOMPARE(screen->edit_field(), screen->pass_field());
        QCOMPARE(screen->pass_field()->returnKey(), QStringLiteral("next"));
        QVERIFY(screen->textFieldShouldReturn(screen->pass_field()));
        QVERIFY(screen->check_field()->editing());
        SignInFixture::type(screen->check_field(), "");
        screen->textFieldDidBeginEditing(screen->pass_field());
        // After the confirmation field has been typed into, even though the text is empty, the
        // password field's return key becomes "done".
        QCOMPARE(screen->pass_field()->returnKey(), QStringLiteral("done"));
    }

    // The code button: a valid number opens the captcha card; an accepted captcha starts the
    // count-down.
    void codeButtonOpensTheCard_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("toast"); // empty: the card opens
        QTest::newRow("no phone") << "" << "输入手机号";
        QTest::newRow("10 digits") << "1380013800" << "输入正确手机号";
        QTest::newRow("valid") << "13800138000" << "";
    }
    void codeButtonOpensTheCard()
    {
        QFETCH(QString, phone);
        QFETCH(QString, toast);
        SignInFixture::type(screen->phone_field(), phone);
        screen->getCode();
        if (!toast.isEmpty()) {
            QCOMPARE(SignInFixture::toasts(), QStringList{toast});
            // On a validation failure no popup is added to the overlays.
            QVERIFY(Overlays::shared()->popups().isEmpty());
            return;
        }
        YarroImageCodeView* card = screen->imageCodeView();
        QVERIFY(card);
        QVERIFY(Overlays::shared()->hasPopup(card));
        QCOMPARE(card->telephone(), phone);
        // Type 0 is the registration card, and the reset screen uses type 1. The wait below lets
        // the first image load finish before cleanup.
        QCOMPARE(card->type(), 0);
        QTRY_VERIFY(!card->isLoading());
    }

    void acceptedCaptchaStartsTheCountDown()
    {
        f->service->setAnswer("api/member/getVerifyCode", ScriptedAnswer::envelope(0));
        SignInFixture::type(screen->phone_field(), "13800138000");
        screen->getCode();
        // A QPointer is used because the card deletes itself after closing, and the last check
        // waits for it to become null.
        QPointer<YarroImageCodeView> card = screen->imageCodeView();
        card->setCodeText("AbC9");
        card->checkCodeImage();
        QVERIFY(SignInFixture::waitForAnswer());
        const RecordedRequest request = f->service->requestsTo("api/member/getVerifyCode").first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.parameter("telephone"), QStringLiteral("13800138000"));
        QCOMPARE(request.parameter("type"), QStringLiteral("0"));
        // The card sends a GET with the phone, type 0, platform "1" and the typed captcha.
        QCOMPARE(request.parameter("platform"), QStringLiteral("1"));
        QCOMPARE(request.parameter("captcha"), QStringLiteral("AbC9"));
        QVERIFY(!card->isShown());
        QCOMPARE(screen->imageCode(), QStringLiteral("AbC9"));
        // An accepted captcha hides the card, passes the code to the screen and starts the
        // count-down at 59 with the button disabled.
        QCOMPARE(screen->codeButton()->title(), QStringLiteral("重发验证码(59)"));
        QVERIFY(!screen->codeButton()->enabled());
        QTRY_VERIFY(card.isNull()); // removed from the window after its closing animation
        QVERIFY(Overlays::shared()->popups().isEmpty());
    }

    void refusedCaptchaKeepsTheCard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("errorHud");
        // An empty captcha fails locally with an error HUD and no request. The other rows reach
        // the service: a string message becomes the hint, an object or missing message gives the
        // generic or unknown text, and a 502 gives the check-failed hint.
        QTest::newRow("empty") << "" << QByteArray() << 200 << "" << "error:请输入图形码";
        QTest::newRow("refused") << "x" << QByteArray(R"({"code": 3, "message": "图形码错误"})")
                                 << 200 << "图形码错误" << "";
        QTest::newRow("refused, message an object")
            << "x" << QByteArray(R"({"code": 3, "message": {"zh": "图形码错误"}})") << 200 << "出错了" << "";
        QTest::newRow("refused, no message") << "x" << QByteArray(R"({"code": 3})") << 200 << "未知错误" << "";
        QTest::newRow("no answer") << "x" << QByteArray("down") << 502
                                   << "验证码检查失败，请重新输入" << "";
    }
    void refusedCaptchaKeepsTheCard()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, hint);
        QFETCH(QString, errorHud);
        f->service->setAnswer("api/member/getVerifyCode",
                              ScriptedAnswer::raw(body, "application/json", status));
        SignInFixture::type(screen->phone_field(), "13800138000");
        screen->getCode();
        YarroImageCodeView* card = screen->imageCodeView();
        QTRY_VERIFY(!card->isLoading());
        // The first image address is kept, and the manual clock is moved 1.5 seconds, so the image
        // asked for after a refusal carries a different time value and the inequality check below
        // means a new request was made.
        const QUrl firstImage = card->lastImageUrl();
        auto clock = std::make_shared<ManualClock>();
        Clock::setShared(clock);
        clock->advance(1.5);
        card->setCodeText(typed);
        card->checkCodeImage();
        if (!errorHud.isEmpty()) {
            QCOMPARE(SignInFixture::hud(), QStringList{errorHud});
            QVERIFY(f->service->settle());
            QVERIFY(f->service->requestsTo("api/member/getVerifyCode").isEmpty());
        } else {
            QVERIFY(SignInFixture::waitForAnswer());
            QCOMPARE(card->hintText(), hint);
            QCOMPARE(card->codeText(), typed);
            QVERIFY(card->lastImageUrl() != firstImage); // a fresh image was asked for
        }
        // In every row the card stays open and the code button keeps its initial title, enabled.
        QVERIFY(card->isShown());
        QVERIFY(screen->codeButton()->enabled());
        QCOMPARE(screen->codeButton()->title(), QStringLiteral("获取验证码"));
    }

    // The image address: the configuration's API URL, the phone number and the seconds since
    // 2001 with six decimals; no phone text can add or cut parameters.
    void captchaUrl_data()
    {
        QTest::addColumn<QString>("apiUrl");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "http://127.0.0.1:8080" << "13800138000"
                               << "http://127.0.0.1:8080/api/captcha/getCaptcha.json"
                                  "?telephone=13800138000&time=5.250000";
        QTest::newRow("tricky phone") << "https://api.example.org" << "1&time=0#?+ x"
                                      << "https://api.example.org/api/captcha/getCaptcha.json"
                                         "?telephone=1%26time%3D0%23%3F%2B%20x&time=5.250000";
        // An empty API URL gives an empty QUrl, and the query checks are skipped.
        QTest::newRow("no api url") << "" << "13800138000" << "";
    }
    void captchaUrl()
    {
        QFETCH(QString, apiUrl);
        QFETCH(QString, phone);
        QFETCH(QString, expected);
        const QUrl url = YarroImageCodeView::captchaUrl(apiUrl, phone, 5.25);
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        if (!url.isEmpty()) {
            const QUrlQuery query(url);
            // Exactly two decoded items, telephone and time, and the telephone value decodes back
            // to the typed text.
            QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
            QCOMPARE(query.queryItemValue("telephone", QUrl::FullyDecoded), phone);
        }
    }

    void captchaImageTimeComesFromTheClock()
    {
        // The clock is one day and one and a half seconds after the reference point the comment
        // above names, so the time parameter is 86400 + 1.5 = 86401.500000.
        auto clock = std::make_shared<ManualClock>(QDateTime(QDate(2001, 1, 2), QTime(0, 0, 1, 500), Qt::UTC));
        Clock::setShared(clock);
        YarroImageCodeView card(QStringLiteral("13800138000"));
        QCOMPARE(QUrlQuery(card.lastImageUrl()).queryItemValue("time"), QStringLiteral("86401.500000"));
        // The default API URL is the service double's address, which ends with a slash, so the
        // path is appended without adding one.
        QCOMPARE(card.lastImageUrl().toString().section('?', 0, 0),
                 f->service->url().toString() + "api/captcha/getCaptcha.json");
        QTRY_VERIFY(!card.isLoading());
    }

    // The image comes from the network and reaches the view decoded.
    void captchaImageArrives()
    {
        f->service->setAnswer("api/captcha/getCaptcha.json", ScriptedAnswer::raw(pngData(138, 55), "image/png"));
        YarroImageCodeView card(QStringLiteral("13800138000"));
        QTRY_VERIFY(!card.isLoading());
        QCOMPARE(card.codeImage().size(), QSize(138, 55));
        // The size and a sampled pixel show that the PNG bytes were decoded into the image the
        // card keeps.
        QCOMPARE(card.codeImage().pixelColor(10, 10), QColor(Qt::darkCyan));
        const RecordedRequest request = f->service->requestsTo("api/captcha/getCaptcha.json").first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.parameter("telephone"), QStringLiteral("13800138000"));

        // Taps on "看不清，换一张" while an image loads do nothing.
        card.refreshCodeImage();
        card.refreshCodeImage();
        QTRY_VERIFY(!card.isLoading());
        QVERIFY(f->service->settle());
        // The two refresh taps add only one request to the one made at construction: two in all,
        // because the second tap comes while the first refresh is still loading.
        QCOMPARE(f->service->requestsTo("api/captcha/getCaptcha.json").size(), 2);
    }

    // The image is fetched under the road's rules: a redirect elsewhere or an answer without
    // end gives no image, and the card stops loading.
    void captchaImageKeepsToTheRoadsRules_data()
    {
        QTest::addColumn<bool>("redirect");
        QTest::newRow("redirected to another origin") << true;
        QTest::newRow("answer without end") << false;
    }
    void captchaImageKeepsToTheRoadsRules()
    {
        QFETCH(bool, redirect);
        ServiceDouble elsewhere;
        QVERIFY(elsewhere.start());
        f->service->setAnswer("api/captcha/getCaptcha.json",
                              redirect ? ScriptedAnswer::redirect(302, elsewhere.url().toEncoded() + "captcha.png")
                                       : ScriptedAnswer::endless("\x89PNG", QByteArray(256 * 1024, 'x'), 1));
        YarroImageCodeView card(QStringLiteral("13800138000"));
        QTRY_VERIFY(!card.isLoading());
        QVERIFY(card.codeImage().isNull());
        // An empty request list on the other service shows that the redirect was not followed.
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // The road drops a GET answered with "login expired" without calling back: the card's
    // spinner must not stay on screen.
    void loginExpiredLeavesNoSpinner()
    {
        f->service->setAnswer("api/member/getVerifyCode", ScriptedAnswer::envelope(-126, "expired"));
        YarroImageCodeView card(QStringLiteral("13800138000"));
        card.show();
        card.setCodeText("abcd");
        Recorded::resetHud();
        card.checkCodeImage();
        // The two requests are the image fetch made at construction and the getVerifyCode GET.
        QVERIFY(f->service->waitForRequests(2));
        QTRY_COMPARE(SignInFixture::hud(), (QStringList{"spinner", "dismiss"}));
        QVERIFY(card.isShown());
    }

    // The card closed before its answer: the answer is dropped, and its spinner goes with it.
    void cardGoneFirstTakesItsSpinner()
    {
        // The 200 delay keeps the answer pending while the card is deleted.
        f->service->setAnswer("api/member/getVerifyCode", ScriptedAnswer::envelope(0).delayed(200));
        auto* card = new YarroImageCodeView(QStringLiteral("13800138000"));
        card->show();
        card->setCodeText("abcd");
        Recorded::resetHud();
        card->checkCodeImage();
        QVERIFY(f->service->waitForRequests(2));
        QCOMPARE(SignInFixture::hud(), (QStringList{"spinner"}));
        delete card;
        // Deleting the card records the dismissal at once, without waiting for the delayed answer.
        QCOMPARE(SignInFixture::hud(), (QStringList{"spinner", "dismiss"}));
    }

    void noApiUrlLeavesTheImageEmpty()
    {
        AppConfig config = ConfigManger::manger()->config();
        config.apiUrl = QString();
        ConfigManger::manger()->setConfig(config);
        YarroImageCodeView card(QStringLiteral("13800138000"));
        // Without an API URL the card still starts in the loading state, then leaves it with no
        // image and no request.
        QVERIFY(card.isLoading());
        QTRY_VERIFY(!card.isLoading());
        QVERIFY(card.codeImage().isNull());
        QVERIFY(f->service->requests().isEmpty());
    }

    void countDown()
    {
        CodeButton* button = screen->codeButton();
        QCOMPARE(button->title(), QStringLiteral("获取验证码"));
        // Starting the count-down shows 59 at once, with a one-second timer interval.
        screen->creatrTimer();
        QVERIFY(button->counting());
        QCOMPARE(button->timer().interval(), 1000);
        QStringList titles{button->title()};
        QList<bool> enabled{button->enabled()};
        // The 59 changeTitle calls stand for the timer ticks: after tick k the title shows 59 − k,
        // and the last tick gives the plain resend title, which makes 60 titles counting the
        // first.
        for (int tick = 0; tick < 59; ++tick) {
            screen->changeTitle();
            titles.append(button->title());
            enabled.append(button->enabled());
        }
        QStringList expected;
        for (int n = 59; n >= 1; --n)
            expected.append(QStringLiteral("重发验证码(%1)").arg(n));
        expected.append(QStringLiteral("重发验证码"));
        QCOMPARE(titles, expected);
        // The button is enabled only after the last tick, once counting has stopped.
        QCOMPARE(enabled.count(true), 1);
        QVERIFY(enabled.last());
        QVERIFY(!button->counting());
        QCOMPARE(button->backgroundImageColor(), QColor(87, 168, 249));

        // A new count-down starts again at 59.
        screen->creatrTimer();
        // A second count-down starts again from 59 and turns the background grey.
        QCOMPARE(button->title(), QStringLiteral("重发验证码(59)"));
        QCOMPARE(button->backgroundColor(), QColor(216, 216, 216));
    }
};

QTEST_MAIN(RegisterTest)
#include "tst_register.moc"

/*
 * Runs the sign-up form. The constructor makes five fields and a code button, all children of this
 * screen. While a field is being edited it is tracked, so the return key label and keyboard
 * dismissal act on it. getCode opens the captcha card; the card's button callback keeps the
 * captcha and starts the code button's count-down. regist() checks the form in screen order and
 * posts it. An accepted answer is stored, then the phone is remembered, auto-login and the push
 * alias are set, the stack is dismissed and a home-list reload is posted.
 */
#include "signin/RegisterViewController.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/JsonReaders.h"
#include "signin/CodeButton.h"
#include "signin/SignInSupport.h"
#include "signin/UIconTextField.h"
#include "ui/BaseWebController.h"
#include "ui/BaseNavigationController.h"

namespace {
// Converts the UTF-8 literals into the field style, in the order icon, placeholder, secure entry,
// phone pad.
UIconTextField::Style style(const char* icon, const char* placeholder, bool secure, bool phonePad)
{
    return {QString::fromUtf8(icon), QString::fromUtf8(placeholder), secure, phonePad};
}
} // namespace

// Phone, code and invite fields use the phone pad. The two password fields are secure and share
// one icon.
RegisterViewController::RegisterViewController(QObject* parent)
    : BaseViewController(parent)
    , m_phoneField(new UIconTextField(style("login_phone", "请输入你的手机号", false, true), this))
    , m_codeField(new UIconTextField(style("register_phone_code", "请输入验证码", false, true), this))
    , m_passField(new UIconTextField(style("login_password", "请输入密码(6-16位)", true, false), this))
    , m_checkField(new UIconTextField(style("login_password", "请再次输入密码", true, false), this))
    , m_inviteField(
          new UIconTextField(style("register_invite", "邀请码（没有可以不填）", false, true), this))
    , m_codeButton(new CodeButton(this))
{
}

// The count-down timer is the code button's own and stops with it.
RegisterViewController::~RegisterViewController() = default;

void RegisterViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("注册"));
    setShowBack(true);
    // The agreement tick resets to checked on every load and is announced, so the view shows it
    // ticked.
    m_agree = true;
    emit agreementChanged();
}

void RegisterViewController::textFieldDidBeginEditing(QObject* field)
{
    auto* textField = qobject_cast<UIconTextField*>(field);
    if (!textField)
        return;
    // Kept after focus leaves, so resignEditField acts on whichever field was edited last.
    m_editField = textField;
    // The password field's return key reads "next" while the confirmation field's text is null,
    // otherwise "done"; every other field gets "done".
    if (textField == m_passField)
        textField->setReturnKey(m_checkField->text().isNull() ? QStringLiteral("next")
                                                              : QStringLiteral("done"));
    else
        textField->setReturnKey(QStringLiteral("done"));
}

bool RegisterViewController::textFieldShouldReturn(QObject* field)
{
    resignEditField();
    // From the password field the return key moves focus to the confirmation field; from any other
    // field it only closes the keyboard.
    if (field == m_passField)
        m_checkField->becomeFirstResponder();
    return true;
}

void RegisterViewController::resignEditField()
{
    if (m_editField)
        m_editField->resignFirstResponder();
    emit dismissKeyboard();
}

void RegisterViewController::choice()
{
    // A toggle; regist() refuses while it is false.
    m_agree = !m_agree;
    emit agreementChanged();
}

void RegisterViewController::agreement()
{
    const std::optional<QJsonObject>& h5Url = ConfigManger::manger()->config().h5Url;
    // With no h5Url config, an empty QString goes on to pushPage.
    const QString url =
        h5Url ? JsonValue::toText(legalValueForKey(*h5Url, QStringLiteral("regProtocol"))) : QString();
    BaseWebController::pushPage(this, url, QStringLiteral("用户协议"));
}

void RegisterViewController::login()
{
    resignEditField();
    // Registration sits on the login stack, so popping shows the login screen again.
    pop();
}

void RegisterViewController::getCode()
{
    resignEditField();
    // The phone is passed as typed, with type 0. The QPointer makes imageCodeView() return null
    // once the card is destroyed.
    m_imageCodeView = YarroImageCodeView::openFor(this, this, m_phoneField->text(), 0);
}

void RegisterViewController::yarroImageCodeViewButtonClick(const QString& captcha)
{
    // The captcha is kept for getVerifyCode, and the count-down starts as soon as the card's
    // button is pressed.
    m_imageCode = captcha;
    creatrTimer();
}

void RegisterViewController::creatrTimer()
{
    m_codeButton->creatrTimer();
}

void RegisterViewController::changeTitle()
{
    m_codeButton->changeTitle();
}

void RegisterViewController::getVerifyCode()
{
    // Uses type 0 and the stored captcha; while none has been entered, the text is null and no
    // "captcha" key is sent.
    SignIn::sendVerifyCode(this, SignIn::verifyCodeParameters(m_phoneField->text(), 0, m_imageCode));
}

void RegisterViewController::regist()
{
    resignEditField();
    const QString phone = m_phoneField->text();
    const QString password = m_passField->text();
    // Checks are chained and the first failure wins: phone, then both passwords, then code, then
    // agreement. For example, a valid phone with a 5-character password stops at the too-simple
    // hint.
    QString problem = SignIn::phoneProblem(phone);
    if (problem.isNull())
        problem = SignIn::newPasswordProblem(password, m_checkField->text());
    if (problem.isNull() && SignIn::isEmpty(m_codeField->text()))
        problem = QStringLiteral("请输入验证码");
    if (problem.isNull() && !m_agree)
        problem = QStringLiteral("请勾选已阅读用户协议");
    if (!problem.isNull()) {
        showHint(problem);
        return;
    }
    // A null token is sent as an empty text, not left out.
    const QString token = ConfigManger::manger()->config().token;
    RequestParameters parameters{{QStringLiteral("telephone"), phone},
                                 {QStringLiteral("password"), password},
                                 {QStringLiteral("token"), token.isNull() ? QStringLiteral("") : token},
                                 {QStringLiteral("verifyCode"), m_codeField->text()}};
    // "teacher" is sent only when an invite code was typed.
    if (!SignIn::isEmpty(m_inviteField->text()))
        parameters.set(QStringLiteral("teacher"), m_inviteField->text());
    SignIn::send(this, QStringLiteral("api/member/registerMember"), Interface::Method::POST, parameters,
                 [this](const QJsonObject& answer) { registered(answer); });
}

void RegisterViewController::registered(const QJsonObject& answer)
{
    // The member object is not used here; the push alias below reads the session's current user
    // instead.
    if (!SignIn::acceptedMember(this, answer))
        return;
    if (!SignIn::storeMemberAnswer(answer)) {
        showHint(SignIn::kStoreFailed);
        return;
    }
    SignIn::rememberPhoneNumber(m_phoneField->text());
    SignIn::showSuccessHud(QStringLiteral("注册成功"));
    UserManger::manger()->setAutoLogin(true);
    SignIn::setPushAlias(UserManger::manger()->user().memberId);
    dismissViewController(true);
    // Only the home list is told to reload, and the notification is posted directly, not queued.
    Utilities::postNotification(QStringLiteral("reload_home_list"));
}

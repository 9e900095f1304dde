/*
 * Runs the phone-and-password login screen. The two input fields are made in the constructor, and
 * the remembered phone number is filled in when the screen loads. When gotoRegister is set, the
 * registration screen is pushed over this one right away. login() checks the form and posts the
 * credentials. An accepted answer is stored, then the phone is remembered, the push alias and the
 * session user are set, the stack is dismissed and the content tabs are told to reload.
 * Registration and the forgotten-password screen are pushed on this screen's navigation
 * controller.
 */
#include "signin/LoginViewController.h"

#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/JsonReaders.h"
#include "model/User.h"
#include "platform/UserDefaults.h"
#include "signin/ForgetPasswordController.h"
#include "signin/RegisterViewController.h"
#include "signin/SignInSupport.h"
#include "signin/UIconTextField.h"
#include "ui/BaseNavigationController.h"

#include <QCoreApplication>
#include <QTimer>

// Both fields are children of this screen, so they live exactly as long as it does. The style
// reads icon, placeholder, secure entry, phone pad: the phone field gets a phone pad and the
// password field hides its text.
LoginViewController::LoginViewController(QObject* parent)
    : BaseViewController(parent)
    , m_phoneField(new UIconTextField({QStringLiteral("login_phone"),
                                       QStringLiteral("请输入你的手机号"), false, true},
                                      this))
    , m_passwordField(new UIconTextField(
          {QStringLiteral("login_password"), QStringLiteral("请输入密码"), true, false}, this))
{
}

LoginViewController::~LoginViewController() = default;

void LoginViewController::setGotoRegister(bool gotoRegister)
{
    // Notifies only on a real change, so setting the same value twice emits nothing.
    if (m_gotoRegister == gotoRegister)
        return;
    m_gotoRegister = gotoRegister;
    emit gotoRegisterChanged();
}

void LoginViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setShowClose(true);
    setTitle(QStringLiteral("登录"));
    // Runs before the gotoRegister test, so the remembered phone is already filled in when
    // registration covers the screen.
    layoutSubViews();
    if (!m_gotoRegister)
        return;
    resignFields();
    // The registration screen goes on top at once when this screen is on its stack, else as
    // soon as it is. It is made only then, so nothing waits on the timer unowned.
    auto pushRegistration = [this] {
        BaseNavigationController* navigation = navigationController();
        if (!navigation)
            return false;
        auto* registration = new RegisterViewController;
        registration->setTitle(QStringLiteral("注册"));
        navigation->pushViewController(registration, false);
        return true;
    };
    // With no navigation controller yet, the push is retried once on the next event-loop turn,
    // bound to this screen. If there is still none then, nothing is pushed and no screen is made.
    if (!pushRegistration())
        QTimer::singleShot(0, this, [pushRegistration] { pushRegistration(); });
}

void LoginViewController::layoutSubViews()
{
    const QString remembered = UserDefaults::standard().stringForKey(SignIn::kPhoneNumberKey);
    // A null result, meaning nothing is remembered, becomes an empty text, so the field never
    // receives a null string.
    m_phoneField->setText(remembered.isNull() ? QStringLiteral("") : remembered);
}

bool LoginViewController::textFieldShouldReturn(QObject* field)
{
    if (auto* textField = qobject_cast<UIconTextField*>(field))
        textField->resignFirstResponder();
    // Login starts only from the password field's return key, and only when both fields hold text.
    // The phone field's return key just drops the keyboard. Both cases return true.
    if (field == m_passwordField && !SignIn::isEmpty(m_phoneField->text())
        && !SignIn::isEmpty(m_passwordField->text()))
        login();
    return true;
}

void LoginViewController::resignFields()
{
    m_phoneField->resignFirstResponder();
    m_passwordField->resignFirstResponder();
    emit dismissKeyboard();
}

void LoginViewController::login()
{
    // Resigns first, so the keyboard is gone whether a check fails or the request goes out.
    resignFields();
    const QString phone = m_phoneField->text();
    const QString password = m_passwordField->text();
    if (SignIn::isEmpty(phone)) {
        showHint(QStringLiteral("输入手机号"));
        return;
    }
    // Only the length counts, in UTF-16 characters: a 10-digit entry gets the "correct number"
    // hint, while any 11 characters pass.
    if (phone.size() != 11) {
        showHint(QStringLiteral("输入正确手机号"));
        return;
    }
    if (SignIn::isEmpty(password)) {
        showHint(QStringLiteral("输入密码"));
        return;
    }
    const RequestParameters parameters{{QStringLiteral("telephone"), phone},
                                       {QStringLiteral("password"), password}};
    // The success handler reads the phone field again when the answer arrives; it does not reuse
    // the local copy.
    SignIn::send(this, QStringLiteral("api/member/login"), Interface::Method::POST, parameters,
                 [this](const QJsonObject& answer) { loginSucceeded(answer, m_phoneField->text()); });
}

void LoginViewController::loginSucceeded(const QJsonObject& answer, const QString& phone)
{
    // On refusal, acceptedMember has already shown the server's message.
    const std::optional<QJsonObject> member = SignIn::acceptedMember(this, answer);
    if (!member)
        return;
    // Storing comes first: if it fails, the phone is not remembered and the session is not
    // touched.
    if (!SignIn::storeMemberAnswer(answer)) {
        showHint(SignIn::kStoreFailed);
        return;
    }
    SignIn::rememberPhoneNumber(phone);
    SignIn::showSuccessHud(QStringLiteral("登陆成功"));
    // The User is built from the member object alone, and its memberId becomes the push alias
    // before the session takes the user.
    const User user = makeRecord<User>(*member);
    SignIn::setPushAlias(user.memberId);
    UserManger::manger()->setUser(user);
    UserManger::manger()->setAutoLogin(true);
    dismissViewController(true);
    // Queued, so the notifications go out after the dismissal has started; the screen itself
    // may be gone by then.
    QTimer::singleShot(0, QCoreApplication::instance(), &LoginViewController::reload);
}

// Static, so the queued call above can run with the application as its context after this screen
// is destroyed.
void LoginViewController::reload()
{
    Utilities::postNotification(QStringLiteral("reload_home_list"));
    Utilities::postNotification(QStringLiteral("reload_image_list"));
    Utilities::postNotification(QStringLiteral("reload_task_list"));
}

void LoginViewController::regist()
{
    resignFields();
    auto* registration = new RegisterViewController;
    registration->setTitle(QStringLiteral("注册"));
    // Without a navigation controller the new screen would have no owner, so it is deleted.
    if (BaseNavigationController* navigation = navigationController())
        navigation->pushViewController(registration, true);
    else
        delete registration;
}

void LoginViewController::forgetPass()
{
    resignFields();
    auto* forget = new ForgetPasswordController;
    forget->setTitle(QStringLiteral("设置新密码"));
    // False marks the forgotten-password flow; the ChangePassword page made elsewhere sets true
    // instead.
    forget->setIsModify(false);
    if (BaseNavigationController* navigation = navigationController())
        navigation->pushViewController(forget, true);
    else
        delete forget;
}

/*
 * Runs the first password screen: an SMS code is requested through the image-captcha card, then
 * the phone and code are proved with the service and the second screen is pushed carrying them.
 * The screen is its own captcha delegate: getCode() opens the card, and the card's button click
 * stores the captcha and starts the button's count-down. The count-down methods only forward to
 * the CodeButton. contact() opens the customer-service page built from the config.
 */
#include "signin/ForgetPasswordController.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "signin/ChangePasswordController.h"
#include "signin/CodeButton.h"
#include "signin/SignInSupport.h"
#include "signin/UIconTextField.h"
#include "ui/BaseWebController.h"
#include "ui/BaseNavigationController.h"

ForgetPasswordController::ForgetPasswordController(QObject* parent)
    : BaseViewController(parent)
    , m_phoneField(new UIconTextField({QStringLiteral("login_phone"),
                                       QStringLiteral("请输入你的手机号"), false, true},
                                      this))
    , m_codeField(new UIconTextField({QStringLiteral("register_phone_code"),
                                      QStringLiteral("请输入验证码"), false, true},
                                     this))
    , m_codeButton(new CodeButton(this))
{
}

ForgetPasswordController::~ForgetPasswordController() = default;

void ForgetPasswordController::setIsModify(bool isModify)
{
    if (m_isModify == isModify)
        return;
    m_isModify = isModify;
    emit isModifyChanged();
}

void ForgetPasswordController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}

void ForgetPasswordController::resignFields()
{
    m_codeField->resignFirstResponder();
    m_phoneField->resignFirstResponder();
    emit dismissKeyboard();
}

bool ForgetPasswordController::textFieldShouldReturn(QObject*)
{
    resignFields();
    return true;
}

void ForgetPasswordController::getCode()
{
    resignFields();
    // The card is held in a QPointer, which turns null once the card is deleted. The same type 1
    // is sent with the code check in next().
    m_imageCodeView = YarroImageCodeView::openFor(this, this, m_phoneField->text(), 1);
}

void ForgetPasswordController::yarroImageCodeViewButtonClick(const QString& captcha)
{
    // This method only stores the captcha and starts the count-down; it sends no request itself.
    m_imageCode = captcha;
    creatrTimer();
}

void ForgetPasswordController::creatrTimer()
{
    m_codeButton->creatrTimer();
}

void ForgetPasswordController::changeTitle()
{
    m_codeButton->changeTitle();
}

void ForgetPasswordController::reSendCode()
{
    m_codeButton->reSendCode();
}

void ForgetPasswordController::getVerifyCode()
{
    // If the request fails, reSendCode() ends the count-down early so the member can ask again at
    // once.
    SignIn::sendVerifyCode(this, SignIn::verifyCodeParameters(m_phoneField->text(), 1, QString()),
                           [this] { reSendCode(); });
}

void ForgetPasswordController::next()
{
    resignFields();
    const QString phone = m_phoneField->text();
    const QString code = m_codeField->text();
    // The phone is checked first and the code only when the phone passes, so a single hint is
    // shown at a time.
    QString problem = SignIn::phoneProblem(phone);
    if (problem.isNull() && SignIn::isEmpty(code))
        problem = QStringLiteral("请输入验证码");
    if (!problem.isNull()) {
        showHint(problem);
        return;
    }
    const RequestParameters parameters{{QStringLiteral("telephone"), phone},
                                       {QStringLiteral("type"), 1},
                                       {QStringLiteral("verifyCode"), code}};
    // The phone and code are captured by value, so the next screen gets exactly what was checked
    // even if the fields change while the request runs.
    SignIn::send(this, QStringLiteral("api/member/checkVerifyCode"), Interface::Method::POST, parameters,
                 [this, phone, code](const QJsonObject&) {
                     auto* change = new ChangePasswordController;
                     // Passing the mode on makes the second screen ask for the old password only
                     // when changing it.
                     change->setIsModify(m_isModify);
                     change->setTitle(m_isModify ? QStringLiteral("修改密码")
                                                 : QStringLiteral("设置新密码"));
                     change->setParams({{QStringLiteral("telephone"), phone},
                                        {QStringLiteral("verifyCode"), code}});
                     // The new screen has no parent, so it is deleted here when there is no stack
                     // to take it.
                     if (BaseNavigationController* navigation = navigationController())
                         navigation->pushViewController(change, true);
                     else
                         delete change;
                 });
}

QString ForgetPasswordController::contactUrl(const QString& about, const QString& shortVersion)
{
    // For example, "abcd12" with version "3.1" gives "abcd3.1", while a one-character address
    // gives a null string, which contact() tests with isNull().
    if (about.size() < 2)
        return {};
    return about.chopped(2) + shortVersion;
}

void ForgetPasswordController::contact()
{
    const std::optional<QJsonObject>& h5Url = ConfigManger::manger()->config().h5Url;
    // With no h5Url config, `about` stays null, and contactUrl turns that into a null address.
    const QString about =
        h5Url ? JsonValue::toText(legalValueForKey(*h5Url, QStringLiteral("about"))) : QString();
    const QString url = contactUrl(about, ConfigManger::manger()->shortVersion());
    // An address too short to cut opens nothing.
    if (url.isNull())
        return;
    BaseWebController::pushPage(this, url, QStringLiteral("联系我们"));
    // The event is logged only after a page was pushed; a null address returns before this line.
    Analytics::event(QStringLiteral("me_connect"));
}

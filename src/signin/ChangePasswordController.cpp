/*
 * Runs the second password screen, where next() checks the fields and then sends either the change
 * request (old password, new password and token) or the recovery request (the phone and code kept
 * from the first screen). Which one is chosen by `m_isModify`, which must be set before next()
 * runs, as must the params for recovery. Both requests go through SignIn::send, and on success
 * both call changed(), which shows a hint and pops to the root of the stack.
 */
#include "signin/ChangePasswordController.h"

#include "core/Interface.h"
#include "core/UserManger.h"
#include "signin/SignInSupport.h"
#include "signin/UIconTextField.h"
#include "ui/BaseNavigationController.h"

namespace {
// All three fields share the same icon and the same two flags, and differ only in their
// placeholder.
UIconTextField::Style passwordStyle(const char* placeholder)
{
    return {QStringLiteral("login_password"), QString::fromUtf8(placeholder), true, false};
}
} // namespace

ChangePasswordController::ChangePasswordController(QObject* parent)
    : BaseViewController(parent)
    , m_oldPassField(new UIconTextField(passwordStyle("请输入旧密码"), this))
    , m_passField(new UIconTextField(passwordStyle("请输入密码(6-16位)"), this))
    , m_checkField(new UIconTextField(passwordStyle("请再次输入密码"), this))
{
}

ChangePasswordController::~ChangePasswordController() = default;

void ChangePasswordController::setIsModify(bool isModify)
{
    // The signal fires only on a real change, so setting the same value again does not notify QML.
    if (m_isModify == isModify)
        return;
    m_isModify = isModify;
    emit isModifyChanged();
}

void ChangePasswordController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
}

void ChangePasswordController::resignFields()
{
    m_oldPassField->resignFirstResponder();
    m_passField->resignFirstResponder();
    m_checkField->resignFirstResponder();
    emit dismissKeyboard();
}

bool ChangePasswordController::textFieldShouldReturn(QObject*)
{
    resignFields();
    return true;
}

void ChangePasswordController::next()
{
    resignFields();
    QString problem;
    // The old password is checked only when changing it. The new pair is checked only if no
    // problem was found yet, so the first problem is the one shown: an empty old password in
    // change mode is reported before the new pair is looked at.
    if (m_isModify)
        problem = SignIn::passwordProblem(m_oldPassField->text());
    if (problem.isNull())
        problem = SignIn::newPasswordProblem(m_passField->text(), m_checkField->text());
    if (!problem.isNull()) {
        showHint(problem);
        return;
    }
    if (m_isModify)
        modify_pass();
    else
        find_pass();
}

void ChangePasswordController::modify_pass()
{
    const RequestParameters parameters{
        {QStringLiteral("oldPassword"), m_oldPassField->text()},
        {QStringLiteral("newPassword"), m_passField->text()},
        {QStringLiteral("token"), UserManger::manger()->user().token}};
    // Only the change request passes InfoHud for a refusal; recovery keeps SignIn::send's default.
    SignIn::send(this, QStringLiteral("api/member/modifyPassword"), Interface::Method::POST, parameters,
                 [this](const QJsonObject&) { changed(); }, SignIn::Refusal::InfoHud);
}

void ChangePasswordController::find_pass()
{
    // The telephone and code come from `m_params`, and a key that setParams never gave yields an
    // invalid QVariant. The password sent is the check field's text, which next() has already run
    // through newPasswordProblem with the first entry.
    const RequestParameters parameters{
        {QStringLiteral("telephone"), m_params.value(QStringLiteral("telephone"))},
        {QStringLiteral("verifyCode"), m_params.value(QStringLiteral("verifyCode"))},
        {QStringLiteral("password"), m_checkField->text()}};
    SignIn::send(this, QStringLiteral("api/member/findPassword"), Interface::Method::POST, parameters,
                 [this](const QJsonObject&) { changed(); });
}

void ChangePasswordController::changed()
{
    showHint(QStringLiteral("修改成功"));
    // Only a change sets the user manager's exit flag; recovery leaves it as it is.
    if (m_isModify)
        UserManger::manger()->setIsExit(true);
    // With no navigation stack the hint still shows, but nothing is popped.
    if (BaseNavigationController* navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

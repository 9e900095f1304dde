#pragma once

#include "signin/YarroImageCodeView.h"
#include "ui/BaseViewController.h"

#include <QPointer>

class CodeButton;
class UIconTextField;

// The sign-up screen on the login stack: phone number, SMS code (requested through the
// image-captcha card, then a 59-second resend count-down), the password twice, an optional
// invite code and the agreement tick box. A successful registration starts the member's
// session and dismisses the whole stack.
class RegisterViewController : public BaseViewController, public YarroImageCodeViewDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_MOC_INCLUDE("signin/CodeButton.h")
    Q_MOC_INCLUDE("signin/UIconTextField.h")
    Q_PROPERTY(UIconTextField* phone_field READ phone_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* code_field READ code_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* pass_field READ pass_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* check_field READ check_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* invite_code_field READ invite_code_field CONSTANT FINAL)
    Q_PROPERTY(CodeButton* codeButton READ codeButton CONSTANT FINAL)
    Q_PROPERTY(bool agree_usr_agreement READ agreeUsrAgreement NOTIFY agreementChanged FINAL)
public:
    explicit RegisterViewController(QObject* parent = nullptr);
    ~RegisterViewController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/signin/RegisterView.qml"));
    }

    UIconTextField* phone_field() const { return m_phoneField; }
    UIconTextField* code_field() const { return m_codeField; }
    UIconTextField* pass_field() const { return m_passField; }
    UIconTextField* check_field() const { return m_checkField; }
    UIconTextField* invite_code_field() const { return m_inviteField; }
    UIconTextField* edit_field() const { return m_editField; }
    CodeButton* codeButton() const { return m_codeButton; }
    bool agreeUsrAgreement() const { return m_agree; }
    QString imageCode() const { return m_imageCode; }
    // The captcha card while it is open.
    YarroImageCodeView* imageCodeView() const { return m_imageCodeView; }

    void viewDidLoad() override;

    Q_INVOKABLE void textFieldDidBeginEditing(QObject* field);
    Q_INVOKABLE bool textFieldShouldReturn(QObject* field);
    Q_INVOKABLE void choice();
    Q_INVOKABLE void agreement();
    Q_INVOKABLE void login();
    Q_INVOKABLE void getCode();
    Q_INVOKABLE void regist();
    void showImageCodeView() {}
    // The SMS request without captcha card (not offered on the form).
    void getVerifyCode();

    void yarroImageCodeViewButtonClick(const QString& captcha) override;
    void creatrTimer();
    void changeTitle();

signals:
    void agreementChanged();

private:
    void resignEditField();
    void registered(const QJsonObject& answer);

    UIconTextField* m_phoneField;
    UIconTextField* m_codeField;
    UIconTextField* m_passField;
    UIconTextField* m_checkField;
    UIconTextField* m_inviteField;
    UIconTextField* m_editField = nullptr;
    CodeButton* m_codeButton;
    bool m_agree = true;
    QString m_imageCode;
    QPointer<YarroImageCodeView> m_imageCodeView;
};

#pragma once

#include "signin/YarroImageCodeView.h"
#include "ui/BaseViewController.h"

#include <QPointer>

class CodeButton;
class UIconTextField;

// The first of the two password screens: the phone number and the SMS code (requested through
// the image-captcha card with type 1), proved with "api/member/checkVerifyCode". With
// `isModify` the member is changing the password from the settings page ("修改密码"); without
// it the password was forgotten on the login screen ("设置新密码").
class ForgetPasswordController : public BaseViewController, public YarroImageCodeViewDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_MOC_INCLUDE("signin/CodeButton.h")
    Q_MOC_INCLUDE("signin/UIconTextField.h")
    Q_PROPERTY(UIconTextField* phone_field READ phone_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* code_field READ code_field CONSTANT FINAL)
    Q_PROPERTY(CodeButton* codeButton READ codeButton CONSTANT FINAL)
    Q_PROPERTY(bool isModify READ isModify WRITE setIsModify NOTIFY isModifyChanged FINAL)
public:
    explicit ForgetPasswordController(QObject* parent = nullptr);
    ~ForgetPasswordController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/signin/ForgetPasswordView.qml"));
    }

    UIconTextField* phone_field() const { return m_phoneField; }
    UIconTextField* code_field() const { return m_codeField; }
    CodeButton* codeButton() const { return m_codeButton; }
    bool isModify() const { return m_isModify; }
    void setIsModify(bool isModify);
    QString imageCode() const { return m_imageCode; }
    YarroImageCodeView* imageCodeView() const { return m_imageCodeView; }

    void viewDidLoad() override;

    Q_INVOKABLE void getCode();
    Q_INVOKABLE void next();
    Q_INVOKABLE void contact();
    Q_INVOKABLE bool textFieldShouldReturn(QObject* field);
    // The SMS request without captcha card (not offered on the form); a failure ends the
    // count-down.
    void getVerifyCode();

    void yarroImageCodeViewButtonClick(const QString& captcha) override;
    void creatrTimer();
    void changeTitle();
    void reSendCode();

    // The customer-service page: the "about" address without its last two characters, then
    // the app's short version. Null when the address is too short to cut.
    static QString contactUrl(const QString& about, const QString& shortVersion);

signals:
    void isModifyChanged();

private:
    void resignFields();

    UIconTextField* m_phoneField;
    UIconTextField* m_codeField;
    CodeButton* m_codeButton;
    bool m_isModify = false;
    QString m_imageCode;
    QPointer<YarroImageCodeView> m_imageCodeView;
};

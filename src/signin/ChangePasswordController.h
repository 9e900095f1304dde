#pragma once

#include "ui/BaseViewController.h"

#include <QVariantMap>

class UIconTextField;

// The second password screen: the new password twice and, when changing it (`isModify`), the
// old one. Sends "api/member/findPassword" with the SMS code proved on the first screen, or
// "api/member/modifyPassword" with the member's token; a success pops back to the root of
// the stack, and a change asks the member tab to log out.
class ChangePasswordController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_MOC_INCLUDE("signin/UIconTextField.h")
    Q_PROPERTY(UIconTextField* old_pass_field READ old_pass_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* pass_field READ pass_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* check_field READ check_field CONSTANT FINAL)
    Q_PROPERTY(bool isModify READ isModify WRITE setIsModify NOTIFY isModifyChanged FINAL)
public:
    explicit ChangePasswordController(QObject* parent = nullptr);
    ~ChangePasswordController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/signin/ChangePasswordView.qml"));
    }

    UIconTextField* old_pass_field() const { return m_oldPassField; }
    UIconTextField* pass_field() const { return m_passField; }
    UIconTextField* check_field() const { return m_checkField; }
    bool isModify() const { return m_isModify; }
    void setIsModify(bool isModify);
    // "telephone" and "verifyCode" that passed the SMS check.
    QVariantMap params() const { return m_params; }
    void setParams(const QVariantMap& params) { m_params = params; }

    void viewDidLoad() override;

    Q_INVOKABLE void next();
    Q_INVOKABLE bool textFieldShouldReturn(QObject* field);
    void modify_pass();
    void find_pass();

signals:
    void isModifyChanged();

private:
    void resignFields();
    void changed();

    UIconTextField* m_oldPassField;
    UIconTextField* m_passField;
    UIconTextField* m_checkField;
    bool m_isModify = false;
    QVariantMap m_params;
};

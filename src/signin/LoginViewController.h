#pragma once

#include "ui/BaseViewController.h"

class UIconTextField;

// The phone-and-password login screen, root of the sign-in stack presented over the tab bar.
// From here the member logs in, goes on to the registration or the forgotten-password screen,
// or closes the stack and stays logged out.
class LoginViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_MOC_INCLUDE("signin/UIconTextField.h")
    Q_PROPERTY(bool gotoRegister READ gotoRegister WRITE setGotoRegister NOTIFY gotoRegisterChanged FINAL)
    Q_PROPERTY(UIconTextField* phone_field READ phone_field CONSTANT FINAL)
    Q_PROPERTY(UIconTextField* password_field READ password_field CONSTANT FINAL)
public:
    explicit LoginViewController(QObject* parent = nullptr);
    ~LoginViewController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/signin/LoginView.qml"));
    }

    // Set by the presenter before the screen loads: the registration screen goes on top at once.
    bool gotoRegister() const { return m_gotoRegister; }
    void setGotoRegister(bool gotoRegister);

    UIconTextField* phone_field() const { return m_phoneField; }
    UIconTextField* password_field() const { return m_passwordField; }

    void viewDidLoad() override;
    void layoutSubViews();

    // The return key of either field.
    Q_INVOKABLE bool textFieldShouldReturn(QObject* field);
    Q_INVOKABLE void login();
    Q_INVOKABLE void regist();
    Q_INVOKABLE void forgetPass();
    // Tells the content tabs to reload: "reload_home_list", "reload_image_list",
    // "reload_task_list", in this order.
    static void reload();

signals:
    void gotoRegisterChanged();

private:
    void resignFields();
    void loginSucceeded(const QJsonObject& answer, const QString& phone);

    bool m_gotoRegister = false;
    UIconTextField* m_phoneField;
    UIconTextField* m_passwordField;
};

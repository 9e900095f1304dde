#pragma once

#include "model/UserPrivacy.h"
#include "ui/BaseViewController.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <memory>

// A one-field editor of the profile form's working record (shared with the form, changed in
// place on "确定"): the identity-number editor and the name editor.
class ProfileTextEditor : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT FINAL)
    Q_PROPERTY(QString startText READ startText CONSTANT FINAL)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT FINAL)
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(int boxTop READ boxTop CONSTANT FINAL)
public:
    explicit ProfileTextEditor(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/ProfileTextEditView.qml"));
    }
    void viewDidLoad() override;
    void rightItemTapped() override;

    virtual QString placeholder() const = 0;
    virtual QString startText() const { return QString(); }
    virtual int maxLength() const = 0;
    virtual QColor background() const = 0;
    virtual int boxTop() const = 0;

    // The field's text after an edit: a text longer than the longest allowed is cut to it.
    Q_INVOKABLE QString capped(const QString& text) const;
    // "确定" with the field's text.
    Q_INVOKABLE virtual void confirm(const QString& text) = 0;
    // The text the view holds (the bar item "确定" reads it).
    Q_INVOKABLE void setText(const QString& text) { m_text = text; }

protected:
    std::shared_ptr<UserPrivacy> m_privacy;
    QString m_text;
};

// The identity-card number: checked against the national number rule before it is taken.
class IdentityCardEditController : public ProfileTextEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
public:
    using ProfileTextEditor::ProfileTextEditor;
    QString placeholder() const override;
    int maxLength() const override { return 18; }
    QColor background() const override { return QColor(239, 239, 244); }
    int boxTop() const override { return 10; }
    void confirm(const QString& text) override;
};

// The member's name (sent as "nickname"). It starts with the current name, so "确定" without
// typing keeps it rather than wiping it.
class NickEditViewController : public ProfileTextEditor
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
public:
    explicit NickEditViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);
    QString placeholder() const override;
    QString startText() const override { return m_privacy->nick.text; }
    int maxLength() const override { return 14; }
    QColor background() const override { return QColor(244, 244, 244); }
    int boxTop() const override { return 15; }
    void confirm(const QString& text) override;
};

// The identity number in a one-row list; its row opens the identity editor.
class IdentityCardController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString number READ number NOTIFY numberChanged FINAL)
public:
    explicit IdentityCardController(std::shared_ptr<UserPrivacy> privacy, QObject* parent = nullptr);
    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/IdentityCardView.qml"));
    }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void rightItemTapped() override { pop(); }

    QString number() const { return m_privacy->identityCardNo.text; }
    Q_INVOKABLE void openEditor();

signals:
    void numberChanged();

private:
    std::shared_ptr<UserPrivacy> m_privacy;
};

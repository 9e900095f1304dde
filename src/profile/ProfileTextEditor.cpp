/*
 * Implements the one-field editors. The base puts up a "确定" bar item, seeds its text from
 * startText, and passes the text the view last set to the subclass's confirm when the item is
 * tapped. Each confirm writes into the shared record and pops the screen. The identity-number list
 * emits a change each time it appears, so an edit made in the editor it pushes shows on return.
 */
#include "profile/ProfileTextEditor.h"

#include "core/Utilities.h"
#include "ui/BaseNavigationController.h"
#include "ui/StatusHud.h"

ProfileTextEditor::ProfileTextEditor(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : BaseViewController(parent), m_privacy(std::move(privacy))
{
}

void ProfileTextEditor::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setRightItem(QStringLiteral("确定"));
    // Set after load so confirm sees the start text when the view never calls setText; for the
    // name editor that keeps the current name.
    m_text = startText();
}

void ProfileTextEditor::rightItemTapped()
{
    confirm(m_text);
}

QString ProfileTextEditor::capped(const QString& text) const
{
    // E.g. with maxLength 14 a 20-character text keeps its first 14 characters; shorter texts pass
    // unchanged.
    return text.size() > maxLength() ? text.left(maxLength()) : text;
}

QString IdentityCardEditController::placeholder() const
{
    const QString number = m_privacy->identityCardNo.text;
    return number.isEmpty() ? QStringLiteral("请输入身份证号") : number;
}

void IdentityCardEditController::confirm(const QString& text)
{
    // An invalid number shows an error and keeps the screen open; the record is untouched.
    if (!Utilities::checkIdentityCardNo(text)) {
        StatusHud::showError(QStringLiteral("身份证号码不正确"));
        return;
    }
    m_privacy->identityCardNo.store(text);
    pop();
}

NickEditViewController::NickEditViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : ProfileTextEditor(std::move(privacy), parent)
{
}

QString NickEditViewController::placeholder() const
{
    const QString nick = m_privacy->nick.text;
    return nick.isEmpty() ? QStringLiteral("请输入昵称") : nick;
}

void NickEditViewController::confirm(const QString& text)
{
    m_privacy->nick.store(capped(text));
    pop();
}

IdentityCardController::IdentityCardController(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : BaseViewController(parent), m_privacy(std::move(privacy))
{
}

void IdentityCardController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setRightItem(QStringLiteral("确定"));
}

void IdentityCardController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Emitted on every appearance so the number binding reads the record again after the editor
    // pops.
    emit numberChanged();
}

void IdentityCardController::openEditor()
{
    if (BaseNavigationController* navigation = navigationController())
        navigation->pushViewController(new IdentityCardEditController(m_privacy), true);
}

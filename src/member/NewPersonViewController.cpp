/*
 * Edits a new address-book contact. The QML view writes the three fields through the setters, and
 * person() turns them into a trimmed record. save() or close() ends the edit by calling the
 * delegate, or dismisses or closes the editor itself when no delegate is set.
 */
#include "member/NewPersonViewController.h"

NewPersonViewController::NewPersonViewController(const AddressBookPerson& person, QObject* parent)
    : BaseViewController(parent)
    , m_person(person)
{
    setTitle(QStringLiteral("新建联系人"));
    setRightItem(QStringLiteral("完成"));
}

void NewPersonViewController::setLastName(const QString& text)
{
    // Equal text returns early, so bindings see no needless personChanged.
    if (m_person.lastName == text)
        return;
    m_person.lastName = text;
    emit personChanged();
}

void NewPersonViewController::setFirstName(const QString& text)
{
    if (m_person.firstName == text)
        return;
    m_person.firstName = text;
    emit personChanged();
}

void NewPersonViewController::setPhone(const QString& text)
{
    if (phone() == text)
        return;
    // Any further numbers the opener supplied are dropped: the list becomes just this entry, even
    // when the text is empty.
    m_person.phones = {text};
    emit personChanged();
}

AddressBookPerson NewPersonViewController::person() const
{
    AddressBookPerson edited = m_person;
    edited.lastName = edited.lastName.trimmed();
    edited.firstName = edited.firstName.trimmed();
    edited.phones.clear();
    // An empty or blank number leaves phones empty, so "  " adds no entry.
    if (const QString number = phone().trimmed(); !number.isEmpty())
        edited.phones << number;
    return edited;
}

void NewPersonViewController::rightItemTapped()
{
    save();
}

void NewPersonViewController::save()
{
    const AddressBookPerson edited = person();
    // Checked after trimming, so a name made only of spaces with no phone counts as empty and gets
    // the hint.
    if (edited.lastName.isEmpty() && edited.firstName.isEmpty() && edited.phones.isEmpty()) {
        showHint(QStringLiteral("请输入姓名或电话"));
        return;
    }
    // A failed save keeps the editor open and shows a hint.
    if (!AddressBook::shared()->addPerson(edited)) {
        showHint(QStringLiteral("保存失败"));
        return;
    }
    // With a delegate, dismissing is left to it; without one, the editor dismisses itself.
    if (m_delegate)
        m_delegate(this, edited);
    else
        dismissViewController(true);
}

void NewPersonViewController::close()
{
    // Cancelling tells the delegate with no person.
    if (m_delegate)
        m_delegate(this, std::nullopt);
    else
        BaseViewController::close();
}

#pragma once

#include "platform/AddressBook.h"
#include "ui/BaseViewController.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The new-contact editor the address book shows when the app adds a person: last name, first
// name and mobile number, filled in by the opener and editable. "完成" saves the person in the
// address book; the close item cancels. Either way the delegate hears it (the saved person, or
// nothing) and dismisses the editor; a person that could not be saved keeps the editor open.
class NewPersonViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY personChanged FINAL)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY personChanged FINAL)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY personChanged FINAL)
public:
    using Delegate = std::function<void(NewPersonViewController* editor, const std::optional<AddressBookPerson>& person)>;

    explicit NewPersonViewController(const AddressBookPerson& person = {}, QObject* parent = nullptr);

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/member/NewPersonView.qml")); }

    void setDelegate(Delegate delegate) { m_delegate = std::move(delegate); }

    QString lastName() const { return m_person.lastName; }
    QString firstName() const { return m_person.firstName; }
    QString phone() const { return m_person.phones.value(0); }
    void setLastName(const QString& text);
    void setFirstName(const QString& text);
    void setPhone(const QString& text);
    // The person as edited (no phone entry while the number is empty).
    AddressBookPerson person() const;

    // "完成": saves the person and tells the delegate.
    void rightItemTapped() override;
    Q_INVOKABLE void save();
    // The close item: cancels.
    void close() override;

signals:
    void personChanged();

private:
    AddressBookPerson m_person;
    Delegate m_delegate;
};

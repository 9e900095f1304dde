#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The phone's address book: the authorisation status, an asynchronous permission request, and
// the people (first, middle and last name and their phone entries, in address-book order).
// People are read only after the member allowed it. The desktop has no address book: its
// stand-in asks the person to pick a vCard file (a chooser over the window); picking one grants
// access to the people of that file, declining refuses.
struct AddressBookPerson
{
    QString firstName;
    QString middleName;
    QString lastName;
    QStringList phones; // the phone entries as written
};

class AddressBook
{
public:
    enum class Authorization { NotDetermined, Denied, Authorized };
    // The member's answer; people() holds the people only after a granted answer.
    using Answer = std::function<void(bool granted)>;

    virtual ~AddressBook() = default;

    virtual Authorization authorization() const;
    // Asks for access and answers on a later turn of the main loop (never inside the call).
    // The answer is dropped when `context` is destroyed first.
    virtual void requestAccess(QObject* context, Answer answer);
    // The people read after the last granted answer (empty before one).
    virtual QList<AddressBookPerson> people() const;

    static AddressBook* shared();
    // Tests install a fake; nullptr returns to the desktop stand-in.
    static void setShared(std::shared_ptr<AddressBook> book);

    // The people of a vCard text (2.1, 3.0 and 4.0: "N" gives the names, and only a card
    // without "N" takes "FN" as its first name; every "TEL" is an entry). Folded lines are
    // joined; a card without "END" still counts.
    static QList<AddressBookPerson> readVCards(const QByteArray& text);
    // The vCard files the desktop stand-in offers: *.vcf in the home, Documents, Downloads and
    // Desktop folders and in $YARROWLET_CONTACTS (a folder), at most `limit`, newest first.
    static QStringList vCardFiles(int limit = 6);

protected:
    Authorization m_authorization = Authorization::NotDetermined;
    QList<AddressBookPerson> m_people;
};

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The phone's address book: the authorisation status, an asynchronous permission request, and
// the people (first, middle and last name and their phone entries, in address-book order), and
// saving a new person. People are read only after the member allowed it. The desktop has no
// address book: its stand-in asks the person to pick a vCard file (a chooser over the window);
// picking one grants access to the people of that file, declining refuses. The file is read and
// parsed off the main thread. A new person is saved as a vCard file in the vCard folder.
struct AddressBookPerson
{
    QString firstName;
    QString middleName;
    QString lastName;
    QStringList phones; // the phone entries as written
};

class AddressBook : public std::enable_shared_from_this<AddressBook>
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

    // Asks for access before a new person is saved, answering like requestAccess(). The desktop
    // answers at once (on a later turn) once access was granted, else asks with "好" and "不允许".
    virtual void requestAccessToAdd(QObject* context, Answer answer);
    // Saves a new person; false when it could not be saved (nothing is kept then). The desktop
    // writes one owner-only vCard file into vCardFolder().
    virtual bool addPerson(const AddressBookPerson& person);

    static AddressBook* shared();
    // Tests install a fake; nullptr returns to the desktop stand-in.
    static void setShared(std::shared_ptr<AddressBook> book);

    // The people of a vCard text (2.1, 3.0 and 4.0: "N" gives the names, and only a card
    // without "N" takes "FN" as its first name; every "TEL" is an entry). Folded lines and
    // quoted-printable soft line breaks are joined; a card without "END" still counts. Runs in
    // time linear in the text's length, whatever its shape.
    static QList<AddressBookPerson> readVCards(const QByteArray& text);
    // The people of a vCard file no larger than kMaxVCardBytes; nothing when it cannot be read.
    static std::optional<QList<AddressBookPerson>> readVCardFile(const QString& path);
    static constexpr qint64 kMaxVCardBytes = 8 * 1024 * 1024;
    // The vCard 3.0 text of one person ("N", "FN" and each phone as a mobile "TEL").
    static QByteArray vCardOf(const AddressBookPerson& person);
    // Where the desktop keeps the people it saves: $YARROWLET_CONTACTS when set, else the
    // "Contacts" folder in Documents.
    static QString vCardFolder();
    // The vCard files the desktop stand-in offers: *.vcf in the vCard folder and in the home,
    // Documents, Downloads and Desktop folders, at most `limit`, newest first.
    static QStringList vCardFiles(int limit = 6);

protected:
    Authorization m_authorization = Authorization::NotDetermined;
    QList<AddressBookPerson> m_people;
};

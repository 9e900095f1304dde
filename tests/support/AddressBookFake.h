#pragma once

#include "platform/AddressBook.h"

// An address book whose member answers as the test says: granted with the given people, or
// refused. It counts the permission requests and answers on a later turn, like the platform.
class FakeAddressBook : public AddressBook
{
public:
    bool grant = true;
    QList<AddressBookPerson> book;
    int requests = 0;

    void requestAccess(QObject* context, Answer answer) override;
};

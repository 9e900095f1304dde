/*
 * Answers each access request on a later turn of the event loop, applying grant and book when it
 * answers.
 */
#include "AddressBookFake.h"

#include <QPointer>
#include <QTimer>

void FakeAddressBook::requestAccess(QObject* context, Answer answer)
{
    ++requests;
    QPointer<QObject> guard(context);
    QTimer::singleShot(0, [this, guard, answer] {
        m_authorization = grant ? Authorization::Authorized : Authorization::Denied;
        m_people = grant ? book : QList<AddressBookPerson>{};
        // The answer is skipped if the context was destroyed meanwhile.
        if (guard && answer)
            answer(grant);
    });
}

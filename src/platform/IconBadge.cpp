/*
 * Stores the badge number in a process-wide static and returns it unchanged.
 */
#include "platform/IconBadge.h"

namespace {
int& storage()
{
    static int badge = 0;
    return badge;
}
} // namespace

void IconBadge::setNumber(int number)
{
    storage() = number;
}

int IconBadge::number()
{
    return storage();
}

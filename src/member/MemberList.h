#pragma once

#include "core/Interface.h"
#include "ui/PagedListModel.h"

class BaseViewController;

// The member centre's paged lists ask with the member's token and the page number, end the
// status HUD whenever a load ends (also when a GET answered -126 never reaches the list) and
// report a failed load with a toast: the answer's "message", and the no-network text only where
// the screen shows one.
namespace MemberList {
void setUp(PagedListModel* list, BaseViewController* screen, const QString& path,
           Interface::Method method, bool toastWithoutAnswer);
// The member's token for a request.
QString token();
// A member action's answer: true for "code" 0; otherwise the screen's toast says why (the
// no-network text without an answer, else the answer's "message") and it is false.
bool succeeded(BaseViewController* screen, const QJsonValue& answer, const Error& error);
} // namespace MemberList

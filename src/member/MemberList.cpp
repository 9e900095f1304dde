/*
 * Shared glue for the member screens' paged lists and actions. setUp gives the list a parameter
 * builder, ends the HUD whenever loading turns off, and routes page failures to the screen's
 * toast.
 */
#include "member/MemberList.h"
#include "core/ApiReply.h"

#include "core/UserManger.h"
#include "ui/BaseViewController.h"
#include "model/JsonReaders.h"
#include "ui/StatusHud.h"

#include <QJsonObject>

namespace MemberList {

QString token()
{
    return UserManger::manger()->user().token;
}

void setUp(PagedListModel* list, BaseViewController* screen, const QString& path,
           Interface::Method method, bool toastWithoutAnswer)
{
    // The token is read at each request, so a token changed after setUp is used.
    list->setRequest(path, method, [](int page) {
        return RequestParameters{{QStringLiteral("token"), token()}, {QStringLiteral("page"), page}};
    });
    // Both connections use the screen as their context, so they are dropped when the screen is
    // destroyed.
    QObject::connect(list, &PagedListModel::loadingChanged, screen, [list] {
        if (!list->loading())
            StatusHud::dismiss();
    });
    QObject::connect(list, &PagedListModel::pageFailed, screen,
                     [screen, toastWithoutAnswer](const QString& text, bool answered) {
                         if (answered || toastWithoutAnswer)
                             screen->showHint(text);
                     });
}

bool succeeded(BaseViewController* screen, const QJsonValue& answer, const Error& error)
{
    const ApiReply reply(answer, error);
    // ApiReply decides acceptance, and its failure text is shown before false is returned.
    if (!reply.accepted())
        screen->showHint(reply.failureText());
    return reply.accepted();
}

} // namespace MemberList

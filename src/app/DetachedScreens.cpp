/*
 * Registers factories, by name, for the push card and for views no app screen opens, each built
 * with fixed sample input so the view test and the screenshot scenes can show it alone: a sample
 * article message for the card, an empty frame for the boot view, a sample invite link for the
 * cash screen, a blank page for the notice. Each call of a factory makes a new instance.
 */
#include "app/DetachedScreens.h"

#include "app/YarroCommonMsgView.h"
#include "content/DetachedMenus.h"
#include "member/MemberDetachedViews.h"
#include "member/ShowCashViewController.h"
#include "task/MNoticeViewController.h"
#include "task/TaskListViewController.h"
#include "ui/DetachedViews.h"
#include "ui/ScreenRegistry.h"

void registerDetachedScreens()
{
    ScreenRegistry::add(QStringLiteral("app/pushCard"), [] {
        auto* card = new YarroCommonMsgView;
        YarroPushMessage message;
        message.messageType = YarroPushMessage::Article;
        message.title = QStringLiteral("高价文章来了");
        message.button = QStringLiteral("立即分享");
        // The card shows its content only through setMessage, so the sample message is set before
        // the card is returned.
        card->setMessage(message);
        return card;
    });
    ScreenRegistry::add(QStringLiteral("ui/userBoot"), [] { return new UserBootView(QRectF(), 0); });
    ScreenRegistry::add(QStringLiteral("content/menuList"), [] { return new MenuListView; });
    ScreenRegistry::add(QStringLiteral("member/hongBao"), [] { return new HongBaoView; });
    ScreenRegistry::add(QStringLiteral("member/signIn"), [] { return new SignInView; });
    ScreenRegistry::add(QStringLiteral("member/materials"), [] { return new PRMaterialsAlertView; });
    ScreenRegistry::add(QStringLiteral("member/showCash"),
                        [] { return new ShowCashViewController(QStringLiteral("https://example.net/invite?uid=1")); });
    ScreenRegistry::add(QStringLiteral("task/taskList"), [] { return new TaskListViewController; });
    ScreenRegistry::add(QStringLiteral("task/notice"), [] { return new MNoticeViewController(QStringLiteral("about:blank")); });
}

// Screenshot scenes of the push cards (one of each kind) and of the views no screen of the app opens.
#include "apptools/ScreenshotScenes.h"
#include "apptools/DetachedViewSamples.h"
#include "app/YarroCommonMsgView.h"
#include "content/DetachedMenus.h"
#include "core/ApiSessionClient.h"
#include "member/MemberDetachedViews.h"
#include "member/ShowCashViewController.h"
#include "task/TaskListViewController.h"
#include "ui/DetachedViews.h"
#include "ui/DetachedViewHost.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QPointer>

namespace {
// The pop-up of the running scene. A QPointer, so it reads null once that pop-up is deleted, and
// dismissShown then does nothing.
QPointer<OverlayPopup> shownPopup;

void dismissShown()
{
    if (shownPopup)
        shownPopup->dismiss();
}

// Recorded before it is shown so the scene's tear-down can find it; each scene replaces the one
// before.
void showPopup(OverlayPopup* popup)
{
    shownPopup = popup;
    popup->show();
}

YarroPushMessage demoMessage(int type, const QString& title, const QString& button, const QString& picture)
{
    const QString base = ApiSessionClient::sharedClient()->baseUrl().toString();
    YarroPushMessage message;
    message.messageType = type;
    message.title = title;
    message.button = button;
    message.buttonType = YarroPushMessage::ButtonView;
    message.contentIco = QStringLiteral("%1/img/%2.png").arg(base, picture);
    return message;
}

// Each run makes a new card from its own copy of the message and gives it 1200 ms to settle before
// it is drawn.
void addCard(const QString& name, const YarroPushMessage& message)
{
    ScreenshotScenes::add(
        name,
        [message] {
            auto* card = new YarroCommonMsgView;
            card->setMessage(message);
            showPopup(card);
        },
        dismissShown, 1200);
}

// make runs only when the scene starts, so each run presents a new controller. It is shown and
// dismissed without animation and given 1500 ms to settle.
void addPresented(const QString& name, std::function<BaseViewController*()> make)
{
    ScreenshotScenes::add(
        name, [make] { WindowPresenter::shared()->present(make(), false); },
        [] { WindowPresenter::shared()->dismiss(false); }, 1500);
}
} // namespace

void ScreenshotScenes::addPushScenes()
{
    addCard(QStringLiteral("push-card-notice"),
            demoMessage(YarroPushMessage::Notice, QStringLiteral("系统通知"), QStringLiteral("知道了"),
                        QStringLiteral("push_notice")));
    addCard(QStringLiteral("push-card-article"),
            demoMessage(YarroPushMessage::Article, QStringLiteral("高价文章来了"), QStringLiteral("立即分享"),
                        QStringLiteral("cover_12")));
    addCard(QStringLiteral("push-card-image"),
            demoMessage(YarroPushMessage::ImagePoster, QStringLiteral("新海报上线"), QStringLiteral("去看看"),
                        QStringLiteral("push_image")));
    addCard(QStringLiteral("push-card-mission"),
            demoMessage(YarroPushMessage::Mission, QStringLiteral("新任务开启"), QStringLiteral("去做任务"),
                        QStringLiteral("push_mission")));

    add(QStringLiteral("detached-user-boot"), [] { showPopup(new UserBootView(QRectF(), 0)); }, dismissShown);
    add(QStringLiteral("detached-menu-list"), [] { showPopup(new MenuListView); }, dismissShown);
    add(QStringLiteral("detached-sign-in-card"), [] { showPopup(new SignInView); }, dismissShown);
    add(QStringLiteral("detached-materials-card"), [] { showPopup(new PRMaterialsAlertView); }, dismissShown);
    addPresented(QStringLiteral("detached-show-cash"),
                 [] { return new ShowCashViewController(QStringLiteral("https://example.net/invite?uid=1")); });
    addPresented(QStringLiteral("detached-task-list"), [] { return new TaskListViewController; });
    for (const DetachedViewSample& sample : detachedViewSamples()) {
        // section(..., 1) keeps the second '/'-separated part of the sample's name: e.g.
        // "ui/banner" gives "detached-banner".
        QString name = QStringLiteral("detached-") + sample.name.section(QLatin1Char('/'), 1);
        add(name, [make = sample.make] { showPopup(make()); }, dismissShown, 1200);
    }
}

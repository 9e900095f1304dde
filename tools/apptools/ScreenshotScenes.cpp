/*
 * Keeps the global list of screenshot scenes and plays it against the app window. add() appends
 * scenes in call order, from addShellScenes and the feature lists it calls. run() copies the list
 * into a Runner and waits for the tab shell, then clears the launch's alerts and pop-ups. For each
 * scene it calls setUp, polls ready, waits settleMs, grabs the window into NN-name.png and calls
 * tearDown before the next. The Runner stays alive through the shared_ptr that each timer callback
 * captures. The file-scope pointers guide and popup carry what a scene showed through to its
 * tear-down.
 */
#include "apptools/ScreenshotScenes.h"

#include "app/AppDelegate.h"
#include "app/AppWelcomeView.h"
#include "app/MainViewController.h"
#include "app/ViewController.h"
#include "core/Error.h"
#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "core/LogCategories.h"
#include "model/AppConfigParts.h"
#include "model/ShareCodes.h"
#include "platform/ShareSdkDesktop.h"
#include "signin/ChangePasswordController.h"
#include "signin/LoginViewController.h"
#include "signin/YarroImageCodeView.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/ShowAlert.h"
#include "ui/WindowPresenter.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace {
// Built on first use; all() hands out copies of it.
QList<ScreenshotScenes::Scene>& scenes()
{
    static QList<ScreenshotScenes::Scene> list;
    return list;
}

// How long run() waits for the tab shell before it goes on with the boot screen.
constexpr int kLaunchWaitMs = 10000;
// How often a scene's ready test is asked again while it still returns false.
constexpr int kPollMs = 100;

QPointer<AppWelcomeView> guide;
// A QPointer, so it reads null once the shown view has deleted itself.
QPointer<QObject> popup;

// The sign-in stack as the tab shell presents it: the login screen at its root.
LoginViewController* presentLogin(bool gotoRegister)
{
    auto* login = new LoginViewController;
    login->setGotoRegister(gotoRegister);
    // When the presenter refuses, callers get null and skip the steps that need the login screen.
    if (!WindowPresenter::shared()->present(login, false))
        return nullptr;
    return login;
}

void dismissPresented()
{
    WindowPresenter::shared()->dismiss(false);
}

// The password screen reached from the login screen (plain) or from the member's settings
// (modify), pushed on the sign-in stack.
void presentChangePassword(bool modify)
{
    LoginViewController* login = presentLogin(false);
    // The password screen is pushed on the login screen's navigation stack; without that stack,
    // only the login screen is shown.
    if (!login || !login->navigationController())
        return;
    auto* change = new ChangePasswordController;
    change->setIsModify(modify);
    change->setTitle(modify ? QStringLiteral("修改密码") : QStringLiteral("设置新密码"));
    login->navigationController()->pushViewController(change, false);
}

// Takes the scene's pop-up off the window: share panels and the captcha card animate out
// and delete themselves; anything else is removed and deleted here.
void closePopup()
{
    // Cleared before closing, so a second call finds nothing and returns.
    QObject* shown = popup;
    popup = nullptr;
    if (!shown)
        return;
    if (auto* sheet = qobject_cast<SharePopup*>(shown)) {
        sheet->dismiss();
    } else if (auto* card = qobject_cast<YarroImageCodeView*>(shown)) {
        card->close();
    } else {
        Overlays::shared()->removePopup(shown);
        shown->deleteLater();
    }
}

// A platform offered by the configuration, read as the service sends it.
ShareConfig platform(int code, const QString& title)
{
    // The record is built from JSON shaped like the service's, with show set to 1 so the platform
    // is listed.
    return makeRecord<ShareConfig>(QJsonObject{{QStringLiteral("platform"), code},
                                               {QStringLiteral("title"), title},
                                               {QStringLiteral("show"), 1}});
}

void addScreenScenes()
{
    using ScreenshotScenes::add;
    add(QStringLiteral("login"), [] { presentLogin(false); }, dismissPresented);
    add(QStringLiteral("register"), [] { presentLogin(true); }, dismissPresented);
    add(QStringLiteral("captcha"),
        [] {
            presentLogin(true);
            auto* card = new YarroImageCodeView(QStringLiteral("13800138000"));
            card->show();
            // Kept so the tear-down can close the card before it dismisses the login screen under
            // it.
            popup = card;
        },
        [] {
            closePopup();
            dismissPresented();
        });
    add(QStringLiteral("forget-password"),
        [] {
            if (LoginViewController* login = presentLogin(false))
                login->forgetPass();
        },
        dismissPresented);
    add(QStringLiteral("change-password"), [] { presentChangePassword(false); }, dismissPresented);
    add(QStringLiteral("change-password-modify"), [] { presentChangePassword(true); }, dismissPresented);

    // Records the panel it shows so closePopup can dismiss it.
    const auto showPopup = [](SharePopup* sheet) {
        sheet->show();
        popup = sheet;
    };
    add(QStringLiteral("share-sheet-0"), [showPopup] { showPopup(ShareSheet::initWithType(0)); }, closePopup);
    add(QStringLiteral("share-sheet-4"), [showPopup] { showPopup(ShareSheet::initWithType(4)); }, closePopup);
    add(QStringLiteral("share-sheet-platforms"),
        [showPopup] {
            showPopup(ShareSheet::initWithPlatforms({platform(ShareChannelWeChat, QStringLiteral("微信")),
                                                     platform(ShareChannelWeChatTimeline, QStringLiteral("朋友圈")),
                                                     platform(ShareChannelQQ, QStringLiteral("QQ")),
                                                     platform(ShareChannelQZone, QStringLiteral("QQ空间"))}));
        },
        closePopup);
    add(QStringLiteral("picture-share"), [showPopup] { showPopup(new PictureShareMenuView); }, closePopup);
    add(QStringLiteral("desktop-chooser"),
        [] {
            // The chooser is neither a share panel nor a captcha card, so closePopup removes it
            // from the overlays and deletes it.
            popup = DesktopChooser::show(QStringLiteral("分享到微信"), QStringLiteral("每天读好文，轻松赚零花"),
                                         {QStringLiteral("成功"), QStringLiteral("取消")}, {});
        },
        closePopup);
}

void closeTopAlerts()
{
    // Taps the first button of the top alert until no alert is visible, so stacked alerts all
    // close.
    while (Overlays::shared()->alertVisible())
        Overlays::shared()->tapButton(0);
}

// Steps through the scene list one scene at a time. Each step is scheduled on a timer, and the
// shared_ptr that every callback captures keeps the Runner alive between steps.
struct Runner
{
    QPointer<QQuickWindow> window;
    QDir directory;
    QList<ScreenshotScenes::Scene> list;
    // Position in list; index + 1 also numbers the saved files.
    int index = 0;
    // Counts grabs that were empty or could not be saved.
    int failures = 0;
    std::function<void(int)> done;

    void next(const std::shared_ptr<Runner>& self)
    {
        if (!window || index >= list.size()) {
            // A lost window counts as one more failure: e.g. 2 failed saves and a missing window
            // report 3.
            done(failures + (window ? 0 : 1));
            return;
        }
        const ScreenshotScenes::Scene& scene = list.at(index);
        // setUp, tearDown and ready may each be empty and are then skipped.
        if (scene.setUp)
            scene.setUp();
        waitUntilReady(self, 0);
    }

    // Polls the scene's ready test, then lets the views settle and draws.
    void waitUntilReady(const std::shared_ptr<Runner>& self, int waited)
    {
        const ScreenshotScenes::Scene& scene = list.at(index);
        // Re-asks every 100 ms while ready is false and less than readyWaitMs has passed; e.g. at
        // waited 8000 it stops waiting.
        if (scene.ready && !scene.ready() && waited < ScreenshotScenes::readyWaitMs) {
            QTimer::singleShot(kPollMs, window, [self, waited] { self->waitUntilReady(self, waited + kPollMs); });
            return;
        }
        // A scene that never became ready is still drawn; this gives only a warning, not a
        // failure.
        if (scene.ready && !scene.ready())
            qCWarning(lcApp).noquote() << "screenshot" << scene.name << "drawn before it was ready";
        // settleMs is counted from the moment ready held or the wait ran out.
        QTimer::singleShot(scene.settleMs, window, [self] {
            const ScreenshotScenes::Scene& scene = self->list.at(self->index);
            const QImage image = self->window->grabWindow();
            // Index + 1 padded to two digits: e.g. the seventh scene "login" gives "07-login.png".
            const QString file = self->directory.filePath(
                QStringLiteral("%1-%2.png").arg(self->index + 1, 2, 10, QLatin1Char('0')).arg(scene.name));
            if (image.isNull() || !image.save(file)) {
                qCWarning(lcApp).noquote() << "screenshot failed:" << file;
                ++self->failures;
            } else {
                qCInfo(lcApp).noquote() << "screenshot" << file;
            }
            // Tear-down runs after the grab and before the next scene's set-up, so each scene
            // starts from the screen the last one left behind.
            if (scene.tearDown)
                scene.tearDown();
            ++self->index;
            self->next(self);
        });
    }
};
} // namespace

void ScreenshotScenes::add(const QString& name, std::function<void()> setUp, std::function<void()> tearDown,
                           int settleMs, std::function<bool()> ready)
{
    // Scenes run in the order they were added, and that order sets their file numbers. Names are
    // not checked for duplicates; a repeated name is saved twice, under two numbers.
    scenes().append({name, std::move(setUp), std::move(tearDown), settleMs, std::move(ready)});
}

QList<ScreenshotScenes::Scene> ScreenshotScenes::all()
{
    // A copy, so scenes added after run() took its list are not played.
    return scenes();
}

void ScreenshotScenes::addShellScenes()
{
    // Shows the boot screen as the root; the tear-down puts the tab shell back.
    add(QStringLiteral("boot"),
        [] { WindowPresenter::shared()->setRootViewController(AppDelegate::shared()->bootViewController()); },
        [] { WindowPresenter::shared()->setRootViewController(AppDelegate::shared()->rootViewController()); });
    // Draws the tab shell as the launch left it; there is nothing to set up or take down.
    add(QStringLiteral("tabs"), [] {});
    add(QStringLiteral("tab-task"),
        [] {
            if (MainViewController* main = AppDelegate::shared()->rootViewController())
                main->setSelectedIndex(main->tabCount() > 2 ? 2 : 0);
        },
        [] {
            if (MainViewController* main = AppDelegate::shared()->rootViewController())
                main->setSelectedIndex(0);
        });
    add(QStringLiteral("alert"),
        [] {
            AlertRequest alert;
            alert.title = QStringLiteral("检查更新");
            alert.message = QStringLiteral("新版本已发布，修复了一些问题。");
            alert.buttons = {QStringLiteral("稍后更新"), QStringLiteral("现在更新")};
            ShowAlert(alert);
        },
        closeTopAlerts);
    add(QStringLiteral("toast"), [] {
        if (MainViewController* main = AppDelegate::shared()->rootViewController())
            main->showHint(Error::noAnswerText());
    });
    // Kept in guide so the tear-down can remove and delete it if it still exists.
    add(QStringLiteral("welcome"), [] { guide = AppWelcomeView::showOverWindow(); },
        [] {
            if (guide) {
                Overlays::shared()->removePopup(guide);
                guide->deleteLater();
            }
        });
    // The order of these calls sets the order of the scenes that follow the shell's own.
    addScreenScenes();
    addHomeScenes();
    addWebPageScenes();
    addImageScenes();
    addMemberScenes();
    addMemberPageScenes();
    addProfileScenes();
    addPushScenes();
}

void ScreenshotScenes::run(QQuickWindow* window, const QString& directory, std::function<void(int)> done)
{
    auto runner = std::make_shared<Runner>();
    runner->window = window;
    runner->directory = QDir(directory);
    // mkpath(".") creates the directory and any missing parents.
    runner->directory.mkpath(QStringLiteral("."));
    runner->list = all();
    runner->done = std::move(done);

    // The scenes start once the launch has installed the tab shell (or gave up waiting for it).
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    // The function sits in a shared_ptr that it captures, so each single-shot timer can arm the
    // same poll again.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [runner, timer, poll] {
        // Checks again every 100 ms for up to kLaunchWaitMs (10 s).
        if (!AppDelegate::shared()->rootViewController() && timer->elapsed() < kLaunchWaitMs) {
            QTimer::singleShot(100, *poll);
            return;
        }
        if (!AppDelegate::shared()->rootViewController())
            qCWarning(lcApp) << "screenshots: the tab shell was not installed; going on with the boot screen";
        // Guides and alerts of the launch itself are not part of the scenes.
        closeTopAlerts();
        // These pop-ups are taken off the overlays but not deleted here.
        const QList<QObject*> popups = Overlays::shared()->popups();
        for (QObject* popup : popups)
            Overlays::shared()->removePopup(popup);
        runner->next(runner);
    };
    // Zero delay, so run() returns before the first check.
    QTimer::singleShot(0, *poll);
}

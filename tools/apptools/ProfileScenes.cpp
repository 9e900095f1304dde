// Screenshot scenes of the profile form (with a demo record), its sheets, editors and pickers,
// the desktop photo library and the settings page.
#include "apptools/SceneAnswers.h"
#include "apptools/ScreenshotScenes.h"
#include "core/Interface.h"
#include "platform/DesktopImageChooser.h"
#include "profile/CommonPickerView.h"
#include "profile/ProfileTextEditor.h"
#include "profile/SettingViewController.h"
#include "profile/TagPickers.h"
#include "profile/UserPrivacyViewController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <functional>

namespace {
QPointer<UserPrivacyViewController> form;
QPointer<DesktopImageChooser> chooser;

QJsonArray options(const QStringList& titles)
{
    static const QStringList colors{"#f5a623", "#4a90e2", "#d0021b", "#9013fe", "#7ed321", "#8b572a"};
    QJsonArray list;
    for (int i = 0; i < titles.size(); ++i)
        list.append(QJsonObject{{"id", i + 1}, {"title", titles[i]}, {"color", colors[i % colors.size()]}});
    return list;
}

QJsonObject demoAnswer()
{
    const QJsonObject member{{"nickname", "雅洛体验官"}, {"avatar", ""}, {"idcard", "110105194912310025"},
                             {"isAuth", false}, {"birth", "1992-08-23"}, {"sex", 2},
                             {"industry", 1}, {"revenue", 2}, {"education", 4},
                             {"interest", "1,3,5,7"}};
    const QJsonObject data{
        {"member", member},
        {"sex", options({"男", "女"})},
        {"revenue", options({"2000元以下", "2000-5000元", "5000-10000元", "10000元以上"})},
        {"education", options({"初中及以下", "高中/中专", "大专", "本科", "硕士", "博士"})},
        {"industry", options({"IT/互联网", "金融", "教育培训", "医疗健康", "餐饮服务", "制造业",
                              "房地产/建筑", "学生", "自由职业", "其他"})},
        {"interest", options({"美食", "旅行", "电影", "音乐", "运动", "阅读", "摄影", "游戏",
                              "理财", "汽车", "时尚", "育儿"})}};
    return {{"code", 0}, {"message", "成功"}, {"data", data}};
}

const QString kLoadPath = QStringLiteral("api/member/getMemberInterest");

// The form on a presented stack, opened as the member opens it: it shows its cached record (the
// demo record, stored beforehand where the form caches what it loads) and loads the record again,
// which the scene answers with the same demo record.
UserPrivacyViewController* showForm()
{
    SceneAnswers::serve({{kLoadPath, demoAnswer()}});
    Interface::writeFile(demoAnswer(), UserPrivacyViewController::cacheName());
    auto* screen = new UserPrivacyViewController;
    screen->setTitle(QStringLiteral("编辑资料"));
    if (!WindowPresenter::shared()->present(screen, false))
        return nullptr;
    form = screen;
    return screen;
}

// Drawn once the form's load has been answered.
bool formLoaded()
{
    return !form || SceneAnswers::answeredCount(kLoadPath) > 0;
}

void dismissForm()
{
    if (chooser)
        chooser->cancel();
    // The last button of the avatar sheet is "取消".
    while (Overlays::shared()->alertVisible() && !Overlays::shared()->alertButtons().isEmpty())
        Overlays::shared()->tapButton(int(Overlays::shared()->alertButtons().size()) - 1);
    WindowPresenter::shared()->dismiss(false);
    SceneAnswers::stop();
}

// A scene of the form, with what `then` does on it.
void addFormScene(const QString& name, std::function<void(UserPrivacyViewController*)> then = {})
{
    ScreenshotScenes::add(
        name,
        [then] {
            UserPrivacyViewController* screen = showForm();
            if (screen && then)
                then(screen);
        },
        dismissForm, ScreenshotScenes::defaultSettleMs, formLoaded);
}

// A screen of the form pushed over it.
template <class Screen>
void addPushedOverForm(const QString& name, const QString& title = QString())
{
    addFormScene(name, [title](UserPrivacyViewController* screen) {
        if (!screen->navigationController())
            return;
        auto* pushed = new Screen(screen->sharedPrivacy());
        pushed->setTitle(title);
        screen->navigationController()->pushViewController(pushed, false);
    });
}

void addRow(const QString& name, int section, int row)
{
    addFormScene(name, [section, row](UserPrivacyViewController* screen) { screen->didSelectRow(section, row); });
}
} // namespace

void ScreenshotScenes::addProfileScenes()
{
    addFormScene(QStringLiteral("profile-form"));
    addRow(QStringLiteral("profile-avatar-sheet"), 0, 0);
    addRow(QStringLiteral("profile-sheet-sex"), 1, 4);
    addRow(QStringLiteral("profile-sheet-birth"), 1, 5);
    addRow(QStringLiteral("profile-sheet-education"), 2, 0);
    addRow(QStringLiteral("profile-sheet-income"), 2, 2);
    addFormScene(QStringLiteral("profile-photo-library"),
                 [](UserPrivacyViewController*) { chooser = DesktopImageChooser::show([](const QImage&) {}); });
    addPushedOverForm<NickEditViewController>(QStringLiteral("profile-name-editor"));
    addPushedOverForm<IdentityCardEditController>(QStringLiteral("profile-identity-editor"));
    addPushedOverForm<IdentityCardController>(QStringLiteral("profile-identity"));
    addPushedOverForm<InterestViewController>(QStringLiteral("profile-interests"), QStringLiteral("选择兴趣爱好"));
    addPushedOverForm<IndustryViewController>(QStringLiteral("profile-industry"), QStringLiteral("选择职业"));
    add(QStringLiteral("settings"),
        [] {
            auto* settings = new SettingViewController;
            settings->setTitle(QStringLiteral("设置"));
            WindowPresenter::shared()->present(settings, false);
        },
        dismissForm);
}

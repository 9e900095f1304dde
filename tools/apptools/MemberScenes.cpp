// Screenshot scenes of the member tab: the tab with a demo member, the two sign-in cards and the
// red packet closed, opened and taken.
#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "apptools/SceneAnswers.h"
#include "apptools/ScreenshotScenes.h"
#include "core/UserManger.h"
#include "member/ProfileViewController.h"
#include "member/SystemEnvelope.h"
#include "member/YarroSiginAlertView.h"
#include "model/User.h"
#include "platform/UserDefaults.h"
#include "ui/Overlays.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// Dismisses only the overlay popups that are SharePopup instances, leaving any other popup in
// place. It serves as the teardown of the card scenes.
void dismissSharePopups()
{
    for (QObject* popup : Overlays::shared()->popups()) {
        if (auto* card = qobject_cast<SharePopup*>(popup))
            card->dismiss();
    }
}

// The nine menu keys are each given type 1. "money" is a JSON number while the other amounts are
// strings. All of it is parsed into a User through makeRecord.
User demoMember()
{
    QJsonArray menu;
    for (const char* key : {"signin", "sharePupil", "callPupil", "cashRecord", "incomeRanking", "school",
                            "edit", "contactUs", "setting"})
        menu.append(QJsonObject{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("type"), 1}});
    return makeRecord<User>(QJsonObject{
        {QStringLiteral("memberId"), QStringLiteral("100001")},
        {QStringLiteral("money"), 12.5},
        {QStringLiteral("todayIncome"), QStringLiteral("1.20")},
        {QStringLiteral("yesterdayIncome"), QStringLiteral("3.40")},
        {QStringLiteral("pupilNum"), QStringLiteral("1")},
        {QStringLiteral("todayPupilPayIncome"), QStringLiteral("0.40")},
        {QStringLiteral("isAuth"), true},
        {QStringLiteral("appMyMenu"), menu},
    });
}

Campaign demoCampaign()
{
    // The id 301 and the title are the same as in the envelope-opened answer, so the card and its
    // result agree.
    Campaign record;
    record.id = QStringLiteral("301");
    record.title = QStringLiteral("雅洛新春红包");
    return record;
}

// The path the answerer matches. The readiness check also counts answers on this path.
const QString kLootPath = QStringLiteral("api/gift/loot");

// The red packet card shown, then tapped open; the scene answers its request with `answer`. The
// card sends the member's token, so a token is stored as the last login's for the scene (the
// answerer takes any) and removed after it.
void addOpenedEnvelope(const QString& name, const QJsonObject& answer)
{
    // The scene is drawn only once at least one loot request has been answered, not merely after
    // the settle time.
    ScreenshotScenes::add(
        name,
        [answer] {
            // The answer is registered before the card opens, so the request sent by
            // open_redPackage finds it.
            SceneAnswers::serve({{kLootPath, answer}});
            // The placeholder token "scene" is stored only when no member token exists. The
            // teardown removes the key only while it still holds "scene", so a real stored token
            // is left alone.
            if (UserManger::manger()->user().token.isEmpty())
                UserDefaults::standard().setObject(QStringLiteral("scene"), User::accessTokenKey());
            auto* envelope = new SystemEnvelope(demoCampaign());
            envelope->show();
            envelope->open_redPackage();
        },
        [] {
            dismissSharePopups();
            SceneAnswers::stop();
            if (UserDefaults::standard().stringForKey(User::accessTokenKey()) == QLatin1String("scene"))
                UserDefaults::standard().removeObjectForKey(User::accessTokenKey());
        },
        ScreenshotScenes::defaultSettleMs, [] { return SceneAnswers::answeredCount(kLootPath) > 0; });
}
} // namespace

void ScreenshotScenes::addMemberScenes()
{
    add(QStringLiteral("tab-member"),
        [] {
            // Before a root controller exists, the scene does nothing and the teardown skips as
            // well.
            MainViewController* main = AppDelegate::shared()->rootViewController();
            if (!main)
                return;
            // Selects the last tab, which is where this scene expects the member tab to be.
            main->setSelectedIndex(main->tabCount() - 1);
            // The demo member and the tip are applied only when the profile root is a
            // ProfileViewController.
            if (auto* profile = qobject_cast<ProfileViewController*>(main->profile())) {
                profile->setUser(demoMember());
                profile->addTipWithString(
                    QJsonObject{{QStringLiteral("title"), QStringLiteral("新手必读：分享文章到朋友圈收益翻倍")}});
            }
        },
        [] {
            // The teardown returns the shell to its first tab.
            if (MainViewController* main = AppDelegate::shared()->rootViewController())
                main->setSelectedIndex(0);
        });
    add(QStringLiteral("signin-reward"),
        [] {
            // The income is set before show(). The card is removed by the share-popup teardown.
            auto* card = new YarroSiginAlertView;
            card->setIncome(QStringLiteral("0.3"));
            card->show();
        },
        dismissSharePopups);
    add(QStringLiteral("signin-done"), [] { (new YarroSiginedAlertView)->show(); }, dismissSharePopups);
    add(QStringLiteral("envelope-closed"), [] { (new SystemEnvelope(demoCampaign()))->show(); }, dismissSharePopups);
    // The card is tapped open and its ordinary request answered by the scene: won (the title and
    // ￥0.88 show), or taken (the service's message shows).
    addOpenedEnvelope(QStringLiteral("envelope-opened"),
                      QJsonObject{{QStringLiteral("code"), 0},
                                  {QStringLiteral("message"), QStringLiteral("成功")},
                                  {QStringLiteral("data"), QJsonObject{{QStringLiteral("id"), QStringLiteral("301")},
                                                                       {QStringLiteral("title"), QStringLiteral("雅洛新春红包")},
                                                                       {QStringLiteral("remark"), QStringLiteral("雅洛新春红包")},
                                                                       {QStringLiteral("money"), QStringLiteral("0.88")}}}});
    // A reply with the taken code and a message but no data, so the card shows the message.
    addOpenedEnvelope(QStringLiteral("envelope-taken"),
                      QJsonObject{{QStringLiteral("code"), SystemEnvelope::ReplyCodeRedPacketTaken},
                                  {QStringLiteral("message"), QStringLiteral("来晚了，红包已经被抢完了")}});
}

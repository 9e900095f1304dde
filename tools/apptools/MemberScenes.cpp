// Screenshot scenes of the member tab: the tab with a demo member, the two sign-in cards and the
// red packet closed, opened and taken.
#include "app/AppDelegate.h"
#include "app/MainViewController.h"
#include "apptools/ScreenshotScenes.h"
#include "member/ProfileViewController.h"
#include "member/SystemEnvelope.h"
#include "member/YarroSiginAlertView.h"
#include "ui/Overlays.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
void dismissSharePopups()
{
    for (QObject* popup : Overlays::shared()->popups()) {
        if (auto* card = qobject_cast<SharePopup*>(popup))
            card->dismiss();
    }
}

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
    Campaign record;
    record.id = QStringLiteral("301");
    record.title = QStringLiteral("雅洛新春红包");
    return record;
}
} // namespace

void ScreenshotScenes::addMemberScenes()
{
    add(QStringLiteral("tab-member"),
        [] {
            MainViewController* main = AppDelegate::shared()->rootViewController();
            if (!main)
                return;
            main->setSelectedIndex(main->tabCount() - 1);
            if (auto* profile = qobject_cast<ProfileViewController*>(main->profile())) {
                profile->setUser(demoMember());
                profile->addTipWithString(
                    QJsonObject{{QStringLiteral("title"), QStringLiteral("新手必读：分享文章到朋友圈收益翻倍")}});
            }
        },
        [] {
            if (MainViewController* main = AppDelegate::shared()->rootViewController())
                main->setSelectedIndex(0);
        });
    add(QStringLiteral("signin-reward"),
        [] {
            auto* card = new YarroSiginAlertView;
            card->setIncome(QStringLiteral("0.3"));
            card->show();
        },
        dismissSharePopups);
    add(QStringLiteral("signin-done"), [] { (new YarroSiginedAlertView)->show(); }, dismissSharePopups);
    add(QStringLiteral("envelope-closed"), [] { (new SystemEnvelope(demoCampaign()))->show(); }, dismissSharePopups);
    add(QStringLiteral("envelope-opened"),
        [] {
            auto* envelope = new SystemEnvelope(demoCampaign());
            envelope->showResultForScreenshot(SystemEnvelope::Opened, QStringLiteral("雅洛新春红包"),
                                              QStringLiteral("0.88"));
            envelope->show();
        },
        dismissSharePopups);
    add(QStringLiteral("envelope-taken"),
        [] {
            auto* envelope = new SystemEnvelope(demoCampaign());
            envelope->showResultForScreenshot(SystemEnvelope::Taken, QStringLiteral("来晚了，红包已经被抢完了"),
                                              QString());
            envelope->show();
        },
        dismissSharePopups);
}

/*
 * Backs the settings list. The row texts are built once and double as keys, so didSelectRow
 * dispatches on the tapped row's text rather than on its position. Each row starts its own action:
 * pushing the password screen, an alert that reruns the start request, clearing the web cache with
 * a timed HUD, a version check against the configuration, or opening the privacy and about pages.
 * logOff only sets the exit flag and returns to the root screen.
 */
#include "profile/SettingViewController.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "platform/Clock.h"
#include "ui/StartRequest.h"
#include "core/UserManger.h"
#include "platform/Analytics.h"
#include "platform/WebCache.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/ScreenRegistry.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"
#include "ui/VersionUpdate.h"

#include "core/LogCategories.h"


namespace {
// These texts are both what the view shows and what didSelectRow compares against, so changing one
// changes both.
const QString kPassword = QStringLiteral("修改登录密码");
const QString kRepair = QStringLiteral("修复软件");
const QString kCleanCache = QStringLiteral("清除缓存");
const QString kVersion = QStringLiteral("版本更新");
const QString kPrivacy = QStringLiteral("隐私协议");
const QString kAbout = QStringLiteral("关于我们");
} // namespace

SettingViewController::SettingViewController(QObject* parent) : BaseViewController(parent) {}

void SettingViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("me_set"));
    // Called to build the cached rows before the view reads sections.
    dataSource();
}

const QList<QStringList>& SettingViewController::dataSource()
{
    // Built on the first call only; a later change of the configuration does not change the rows.
    if (!m_dataSource) {
        QStringList third{kCleanCache};
        // A build handed out through the store checks its version there.
        if (!ConfigManger::manger()->config().apiUrl.contains(QLatin1String("http://app-store")))
            third.append(kVersion);
        // Four sections: password; repair; cache, plus version when kept; privacy and about.
        m_dataSource = QList<QStringList>{{kPassword}, {kRepair}, third, {kPrivacy, kAbout}};
    }
    return *m_dataSource;
}

QVariantList SettingViewController::sections()
{
    QVariantList sections;
    for (const QStringList& rows : dataSource()) {
        QVariantList section;
        for (const QString& text : rows) {
            // Only the password, privacy and about rows show a disclosure mark; those are the rows
            // that open another page.
            const bool disclosure = text == kPassword || text == kPrivacy || text == kAbout;
            section.append(QVariantMap{{QStringLiteral("text"), text},
                                       {QStringLiteral("disclosure"), disclosure}});
        }
        sections.append(QVariant(section));
    }
    return sections;
}

void SettingViewController::didSelectRow(int section, int row)
{
    const QList<QStringList>& rows = dataSource();
    // Indices outside the rows are ignored.
    if (section < 0 || section >= rows.size() || row < 0 || row >= rows[section].size())
        return;
    const QString text = rows[section][row];
    if (text == kPassword) {
        pushPasswordChange();
    } else if (text == kRepair) {
        repair();
    } else if (text == kCleanCache) {
        cleanCache();
    } else if (text == kVersion) {
        update(ConfigManger::manger()->config());
    } else if (text == kPrivacy) {
        // The privacy address is the h5Url entry under "regProtocol"; an empty one only logs.
        const QString url = AppConfig::entry(ConfigManger::manger()->config().h5Url,
                                             QStringLiteral("regProtocol"));
        if (url.isEmpty())
            qCInfo(lcProfile) << "no privacy page address in the configuration";
        else
            BaseWebController::pushPage(this, url, kPrivacy);
    } else if (text == kAbout) {
        // An address too short to cut opens nothing; the page shows its own title.
        BaseViewController* about = ScreenRegistry::openScreen(ScreenName::Contact);
        BaseNavigationController* navigation = navigationController();
        // With no navigation controller to take it, the made screen is deleted here, since nothing
        // else holds it.
        if (!about)
            qCInfo(lcProfile) << "no usable about page address in the configuration";
        else if (navigation)
            navigation->pushViewController(about, true);
        else
            delete about;
    }
}

void SettingViewController::pushPasswordChange()
{
    BaseNavigationController* navigation = navigationController();
    // Checked first so no password screen is made when it could not be pushed.
    if (!navigation)
        return;
    if (BaseViewController* change = ScreenRegistry::openScreen(ScreenName::ChangePassword, {.title = QStringLiteral("修改密码")}))
        navigation->pushViewController(change, true);
}

void SettingViewController::repair()
{
    AlertRequest alert;
    alert.title = kRepair;
    alert.message = QStringLiteral("此功能仅用于无法分享或类似问题时使用");
    alert.buttons = {QStringLiteral("取消"), QStringLiteral("确认修复")};
    // The alert may answer after the settings screen is gone; the guarded pointer turns that
    // answer into a no-op.
    QPointer<SettingViewController> self(this);
    alert.handler = [self](int index) {
        // Only the second button, "确认修复", starts the repair.
        if (index == 1 && self)
            self->start();
    };
    ShowAlert(alert);
}

void SettingViewController::start()
{
    Interface::request(QStringLiteral("api/app/start"), Interface::Method::POST,
                       StartRequest::parameters(), this,
                       [](const QJsonValue& answer, const Error& error) {
                           // Success is shown only when StartRequest::accept takes the answer;
                           // otherwise nothing is shown here.
                           if (StartRequest::accept(answer, bool(error)))
                               StatusHud::showSuccess(QStringLiteral("已自动修复,请尝试分享"));
                       });
}

void SettingViewController::cleanCache()
{
    // The cache is cleared at once; the HUD then shows for 1000 ms, and the success text follows
    // 500 ms after it is dismissed.
    WebCache::shared()->removeAllCachedResponses();
    StatusHud::show();
    Clock::shared()->after(1000, this, [this] {
        StatusHud::dismiss();
        Clock::shared()->after(500, this, [] { StatusHud::showSuccess(QStringLiteral("清除缓存成功")); });
    });
}

void SettingViewController::update(const AppConfig& config)
{
    // Without a version record there is nothing to compare against: the start answer never came.
    if (!config.version) {
        StatusHud::showError(Error::noAnswerText());
        return;
    }
    // A false result means no update was offered, which is reported as already up to date.
    if (!offerVersionUpdate(*config.version))
        StatusHud::showSuccess(QStringLiteral("已经最新版本"));
}

void SettingViewController::logOff()
{
    // The member tab ends the session when it appears again with the flag set.
    UserManger::manger()->setIsExit(true);
    if (BaseNavigationController* navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

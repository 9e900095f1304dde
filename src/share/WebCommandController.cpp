/*
 * Runs the commands a web page sends through its navigations. shouldStartLoad asks WebPageBridge
 * for a decision. Ordinary loads go ahead, ignored navigations and link pages run at once, and
 * every other command waits until the main frame confirms it started the navigation. run then
 * dispatches each command to its handler, and several handlers follow the WebCommandRules given at
 * construction. A page share downloads its picture, shows a panel of the page's platforms, and
 * passes the chosen code to the share manager, or to the system sheet for WeChat under the task
 * rules.
 */
#include "share/WebCommandController.h"

#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "share/SystemShare.h"
#include "core/LogCategories.h"
#include "ui/ImageLoader.h"
#include "core/UserManger.h"
#include "model/JsonReaders.h"
#include "platform/ImagePicker.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoAlbum.h"
#include "platform/ShareSdk.h"
#include "ui/BaseNavigationController.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QDebug>
#include <QPointer>

namespace {
// The share platforms' own app schemes, the only ones whose apps the page may probe for.
ShareSdkBase* sdkForScheme(const QString& scheme)
{
    // Schemes are lowercased before matching, so "MQQ" and "mqq" are treated alike; any other
    // scheme gives no SDK, and canOpenApp then reports false.
    static const QStringList wechat = {QStringLiteral("weixin"), QStringLiteral("wechat")};
    static const QStringList qq = {QStringLiteral("mqq"), QStringLiteral("mqqapi"),
                                   QStringLiteral("mqqopensdkapi"), QStringLiteral("mqzone")};
    static const QStringList weibo = {QStringLiteral("sinaweibo"), QStringLiteral("sinaweibohd"),
                                      QStringLiteral("weibosdk")};
    const QString s = scheme.toLower();
    if (wechat.contains(s))
        return ShareSdks::wechat();
    if (qq.contains(s))
        return ShareSdks::qq();
    if (weibo.contains(s))
        return ShareSdks::weibo();
    return nullptr;
}
} // namespace

WebCommandRules WebCommandRules::articlePage()
{
    return {Login::Logout, PanelChoice::ShareManager, InviteShare::Moments, ListTarget::PopToRoot,
            false, QStringLiteral("设置")};
}

WebCommandRules WebCommandRules::taskPage()
{
    return {Login::ReloadPage, PanelChoice::SystemSheetForWeChat, InviteShare::SystemSheet,
            ListTarget::FirstTab, true, QStringLiteral("")};
}

WebCommandController::WebCommandController(const WebCommandRules& rules, const QString& url, QObject* parent)
    : BaseWebController(url, parent)
    , m_rules(rules)
{
}

bool WebCommandController::shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame)
{
    WebPageBridge::Navigation navigation;
    navigation.url = url;
    navigation.type = type;
    navigation.mainFrame = mainFrame;
    navigation.pageUrl = pageUrl();
    WebPageBridge::PageRules pageRules;
    // The opened URL and the link-page prefix are the rules that decide judges this navigation
    // against.
    pageRules.openedUrl = QUrl(this->url());
    pageRules.articleUrl = linkPagePrefix();
    const WebPageBridge::Decision decision = WebPageBridge::decide(navigation, pageRules);
    // Plain navigations load normally and run no command.
    if (decision.loads())
        return true;
    using WebPageBridge::Command;
    // Ignored navigations are only logged, and link pages open at once; in both cases the web
    // view's own load is refused.
    if (decision.command == Command::Ignore || decision.command == Command::OpenLinkPage) {
        run(decision);
        return false;
    }
    // A frame of another origin can aim a command at the whole page: it runs only once the main
    // frame's own document says it started this navigation. The callback dies with this page.
    runIfStartedByPage(url, [this, decision] { run(decision); });
    // The load is refused immediately, whether or not the command later runs.
    return false;
}

void WebCommandController::run(const WebPageBridge::Decision& decision)
{
    using WebPageBridge::Command;
    if (decision.command == Command::Ignore) {
        qCInfo(lcPages).noquote() << "page command ignored: not from the main frame of the opened page's origin";
        return;
    }
    // Every command that gets past the ignore check is logged by name before it runs.
    qCInfo(lcPages).noquote() << "page command" << WebPageBridge::nameOf(decision.command);
    // Commands that hand on a value do nothing without one.
    const auto withValue = [&](auto action) {
        if (decision.value)
            action(*decision.value);
    };
    switch (decision.command) {
    case Command::OpenLinkPage: openLinkPage(decision.link); break;
    case Command::Login: loginCommand(); break;
    case Command::Pasteboard: withValue([this](const QString& v) { setPasteboard(v); }); break;
    case Command::Open: withValue([this](const QString& v) { open(v); }); break;
    case Command::ShareUrl: share(decision.share); break;
    case Command::Alert: withValue([this](const QString& v) { alert(v); }); break;
    case Command::Refresh: refresh(); break;
    case Command::Back: back(); break;
    case Command::TryOpen:
        // The three positional entries are the app, success and failure pages, each of them
        // optional.
        tryOpenUrl(decision.positional[0], decision.positional[1], decision.positional[2]);
        break;
    case Command::CheckRuning:
        checkRunningUrl(decision.positional[0], decision.positional[1], decision.positional[2]);
        break;
    case Command::DownloadImage: withValue([this](const QString& v) { saveImage(v); }); break;
    case Command::OpenArticle:
        // OpenArticle reads its own contentId rather than value; without one, nothing opens.
        if (decision.contentId)
            openArticle(*decision.contentId);
        break;
    case Command::Jump: withValue([this](const QString& v) { jump(v); }); break;
    // Ignore has already returned above, and Load has nothing to run here.
    case Command::Load:
    case Command::Ignore:
        break;
    }
}

void WebCommandController::openLinkPage(const QUrl& link)
{
    // The current page reloads before the link page is pushed over it.
    reload();
    // FullyEncoded keeps the link's percent-encoding intact when it is passed on as text.
    auto* page = new BaseWebController(link.toString(QUrl::FullyEncoded));
    page->setTitle(QStringLiteral("推荐文章"));
    push(page);
}

void WebCommandController::push(BaseViewController* screen)
{
    // No screen (its opener is not plugged in, or it has nothing to show): nothing opens.
    if (!screen)
        return;
    BaseNavigationController* stack = navigationController();
    if (!stack) {
        // Without a navigation stack the screen would have no owner, so it is deleted here.
        delete screen;
        return;
    }
    screen->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(screen, true);
}

void WebCommandController::loginCommand()
{
    // When isAutoLogin is false, the login command does nothing under either rule.
    if (!UserManger::manger()->isAutoLogin())
        return;
    if (m_rules.login == WebCommandRules::Login::Logout)
        UserManger::manger()->logout();
    else
        loadOwnPage();
}

void WebCommandController::setPasteboard(const QString& text)
{
    Pasteboard::general()->setString(text);
}

void WebCommandController::open(const QString& text)
{
    ShareSdkBase* sdk = nullptr;
    QString missing;
    // Only the number the text starts with selects the app; a number matching no channel returns
    // without any alert.
    switch (JsonValue::leadingInt(text)) {
    case ShareChannelWeChat:
    case ShareChannelWeChatTimeline:
        sdk = ShareSdks::wechat();
        missing = QStringLiteral("您未安装微信");
        break;
    case ShareChannelWeibo:
        sdk = ShareSdks::weibo();
        missing = QStringLiteral("您未安装微博");
        break;
    case ShareChannelQQ:
    case ShareChannelQZone:
        sdk = ShareSdks::qq();
        missing = QStringLiteral("您未安装QQ");
        break;
    default:
        return;
    }
    // Every case that reaches this line has set sdk, because the default case returned.
    if (sdk->isInstalled())
        sdk->openApp();
    else
        ShowAlertWithMessage(missing);
}

void WebCommandController::share(const QMap<QString, QString>& parameters)
{
    // A share without an item id could never be credited: it is refused before anything is sent.
    if (!parameters.contains(QStringLiteral("id"))) {
        qCInfo(lcPages).noquote() << "page share refused: no id";
        StatusHud::showError(QStringLiteral("分享内容有误"));
        return;
    }
    ShareObject object;
    // Keys the page leaves out become empty values on the share object.
    object.share_id = parameters.value(QStringLiteral("id"));
    object.title = parameters.value(QStringLiteral("title"));
    object.descri = parameters.value(QStringLiteral("description"));
    object.url = parameters.value(QStringLiteral("url"));
    object.purpose = SharePurposeWebPage;
    object.report = true;
    // "platform" is a comma-separated list; a missing key splits into one empty entry, which
    // panelEntry turns into an entry with no platform.
    const QStringList platforms = parameters.value(QStringLiteral("platform")).split(u',');
    QPointer<WebCommandController> self(this);
    // The panel opens only once the "pic" image has arrived; a failed or missing picture shows an
    // error instead of sharing.
    ImageLoader::download(QUrl(parameters.value(QStringLiteral("pic"))), this,
                          [self, object, platforms](const QImage& image) mutable {
                              if (image.isNull()) {
                                  StatusHud::showError(QStringLiteral("图片加载失败"));
                                  return;
                              }
                              object.image = image;
                              self->share(object, platforms);
                          });
}

ShareConfig WebCommandController::panelEntry(const QString& webCode)
{
    struct Mapping { const char* web; int channel; const char* title; };
    static const Mapping kMappings[] = {
        {"1", ShareChannelQQ, "QQ"},
        {"2", ShareChannelWeChat, "微信"},
        {"3", ShareChannelWeChatTimeline, "朋友圈"},
        {"4", ShareChannelWeibo, "微博"},
        {"5", ShareChannelQZone, "QQ空间"},
    };
    ShareConfig entry;
    entry.show = 1;
    for (const Mapping& mapping : kMappings) {
        // An unknown web code leaves platform and title at their defaults while show stays 1; for
        // example, "2" becomes WeChat and "3" becomes Moments.
        if (webCode == QLatin1String(mapping.web)) {
            entry.platform = mapping.channel;
            entry.title = QString::fromUtf8(mapping.title);
        }
    }
    return entry;
}

void WebCommandController::share(const ShareObject& object, const QStringList& platforms)
{
    QList<ShareConfig> entries;
    for (const QString& code : platforms)
        entries.append(panelEntry(code));
    ShareSheet* sheet = ShareSheet::initWithPlatforms(entries);
    QPointer<WebCommandController> self(this);
    // The block holds a guarded pointer, so a choice made after this page is gone does nothing.
    sheet->setBlock([self, object](int code) {
        if (self)
            self->sharePanelChose(code, object);
    });
    sheet->show();
}

void WebCommandController::sharePanelChose(int code, const ShareObject& object)
{
    if (m_rules.panel == WebCommandRules::PanelChoice::SystemSheetForWeChat) {
        // Under the task rules the object is stored for every choice, not only the WeChat ones.
        m_object = object;
        if (code == ShareChannelWeChat || code == ShareChannelWeChatTimeline) {
            shareAction(object);
            return;
        }
    }
    // Non-WeChat choices, and every choice under the article rules, go to the share manager.
    ShareManger::manger()->shareWithType(code, object);
}

void WebCommandController::shareAction(const ShareObject& object)
{
    // A mission share through the sheet: an activity outside the table reports QQ.
    SystemShare::shareMission(object, ShareChannelQQ);
}

void WebCommandController::alert(const QString& text)
{
    ShowAlertWithMessage(text);
}

void WebCommandController::refresh()
{
    reload();
}

void WebCommandController::back()
{
    goBack();
}

bool WebCommandController::canOpenApp(const QString& appUrl)
{
    const QUrl url(appUrl);
    // A URL that does not parse, or one whose scheme is unknown, counts as not installed.
    ShareSdkBase* sdk = url.isValid() ? sdkForScheme(url.scheme()) : nullptr;
    return sdk && sdk->isInstalled();
}

void WebCommandController::loadPositional(const std::optional<QString>& page)
{
    // Only web pages load here; anything else is dropped.
    if (page && !loadPage(QUrl(*page, QUrl::StrictMode)))
        qCInfo(lcPages).noquote() << "page command: a page that may not load was refused";
}

void WebCommandController::tryOpenUrl(const std::optional<QString>& app,
                                      const std::optional<QString>& success,
                                      const std::optional<QString>& failure)
{
    // A missing app URL, or an app that is not installed, loads the failure page.
    loadPositional(app && canOpenApp(*app) ? success : failure);
}

void WebCommandController::checkRunningUrl(const std::optional<QString>&,
                                           const std::optional<QString>& success,
                                           const std::optional<QString>&)
{
    // The app and failure pages are not read; the success page loads whenever one is given.
    loadPositional(success);
}

void WebCommandController::saveImage(const QString& imageUrl)
{
    StatusHud::show();
    QPointer<WebCommandController> self(this);
    // The HUD clears before the result is checked, so it also clears when the download fails.
    ImageLoader::download(QUrl(imageUrl), this, [self](const QImage& image) {
        StatusHud::dismiss();
        if (image.isNull()) {
            StatusHud::showError(QStringLiteral("保存图片失败"));
            return;
        }
        // "保存成功" only once the album answered.
        PhotoAlbum::shared()->save(image, [self](const QString& error) {
            // The album answers later, and the guard drops that answer if this page has gone.
            if (self)
                self->imageDidFinishSaving(error);
        });
    });
}

void WebCommandController::imageDidFinishSaving(const QString& error)
{
    // An empty error string means the album saved the image.
    if (error.isEmpty()) {
        StatusHud::showSuccess(QStringLiteral("保存成功"));
        return;
    }
    const ImagePicker::Authorization access = ImagePicker::shared()->photoLibraryAuthorization();
    // Only a denied or restricted photo library gets the alert explaining where to turn access
    // back on; any other failure shows the short error.
    if (access == ImagePicker::Authorization::Denied || access == ImagePicker::Authorization::Restricted) {
        ShowAlert({QStringLiteral("获取权限"),
                   QStringLiteral("您已关闭了相册访问。若想继续，请按下面步骤去打开。（设置－隐私－照片－雅洛）"),
                   {QStringLiteral("知道了")},
                   nullptr});
        return;
    }
    StatusHud::showError(QStringLiteral("保存失败"));
}

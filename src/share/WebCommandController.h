#pragma once

#include "ui/WebPageBridge.h"
#include "model/AppConfigParts.h"
#include "model/ShareObject.h"
#include "ui/BaseWebController.h"

#include <QJsonValue>
#include <QMap>
#include <QStringList>

// How the article page and the task page differ in the page commands they share.
struct WebCommandRules
{
    // "task?target=Login" while logged in: end the session (article page) or load the page's
    // own URL again (task page).
    enum class Login { Logout, ReloadPage };
    // A platform chosen on a page's share panel: always the share manager (article page), or
    // the system share sheet for WeChat chat and Moments (task page).
    enum class PanelChoice { ShareManager, SystemSheetForWeChat };
    // The invite share after a daily sign-in: straight to WeChat Moments (article page), or the
    // system share sheet (task page).
    enum class InviteShare { Moments, SystemSheet };
    // "text_list": back to the root of the page's stack (article page), or the first tab.
    enum class ListTarget { PopToRoot, FirstTab };

    Login login = Login::Logout;
    PanelChoice panel = PanelChoice::ShareManager;
    InviteShare invite = InviteShare::Moments;
    ListTarget list = ListTarget::PopToRoot;
    bool opensRecruitPage = false; // "me_sonplan"
    QString settingsTitle;         // "me_tem": the settings page's title

    // The two pages' rules.
    static WebCommandRules articlePage();
    static WebCommandRules taskPage();
};

// A service web page that talks back to the app through command URLs (WebPageBridge): the
// article page and the task page. Every navigation goes through one pure decision; the commands
// run here once for both pages, with the differences given by WebCommandRules.
class WebCommandController : public BaseWebController
{
    Q_OBJECT
public:
    WebCommandController(const WebCommandRules& rules, const QString& url, QObject* parent = nullptr);

    const WebCommandRules& rules() const { return m_rules; }

    // The web view's question for every URL it is about to load: runs the command the URL
    // carries and refuses it; answers whether any other URL loads.
    bool shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame) override;
    // The article page's "推荐文章" rule applies when this is not null.
    virtual QString linkPagePrefix() const { return QString(); }

    // The commands.
    void setPasteboard(const QString& text);
    void open(const QString& text);
    // A web-page share: builds the share object from the parameters and fetches "pic".
    void share(const QMap<QString, QString>& parameters);
    // The share panel for the object, one slot per web platform code.
    void share(const ShareObject& object, const QStringList& platforms);
    void alert(const QString& text);
    void refresh();
    void back();
    void tryOpenUrl(const std::optional<QString>& app, const std::optional<QString>& success,
                    const std::optional<QString>& failure);
    void checkRunningUrl(const std::optional<QString>& app, const std::optional<QString>& success,
                         const std::optional<QString>& failure);
    void saveImage(const QString& imageUrl);
    // What the album answered (empty: saved).
    void imageDidFinishSaving(const QString& error);
    void openArticle(const QString& contentId);
    void jump(const QString& target);
    // "me_check": the daily sign-in.
    void signIn();
    // The invite share run by the sign-in cards (the invite poster; none: an error). The article
    // page sends it to WeChat Moments without asking whether WeChat is installed; the task page
    // opens the system share sheet.
    void share();

    // The panel entry of a web platform code: its share code, icon and title follow the
    // share code (1 QQ, 2 WeChat chat, 3 Moments, 4 Weibo, 5 QZone); any other code gives an
    // empty slot.
    static ShareConfig panelEntry(const QString& webCode);
    // Whether the app behind a URL can be opened: asked only for the share platforms' own
    // schemes; anything else cannot.
    static bool canOpenApp(const QString& appUrl);

    // The share object of the last web-page share panel (the mission report reads it).
    const ShareObject& object() const { return m_object; }

    // Loads the page's own URL again (the task page rebuilds it first).
    virtual void loadOwnPage() { load(); }

protected:
    // Pushes a screen on this page's stack (bottom bar hidden, animated); deleted when there is
    // no stack.
    void push(BaseViewController* screen);
    // The system share sheet for a web-page share (the task page's WeChat choices).
    void shareAction(const ShareObject& object);

private:
    void run(const WebPageBridge::Decision& decision);
    void loginCommand();
    void sharePanelChose(int code, const ShareObject& object);
    // The sign-in cards, whose button runs share().
    void showSignInCard(bool alreadySigned, const QJsonValue& income);
    void openLinkPage(const QUrl& link);
    void loadPositional(const std::optional<QString>& page);

    WebCommandRules m_rules;
    ShareObject m_object;
};

#pragma once

#include "ui/TabRoot.h"
#include "share/WebCommandController.h"
#include "ui/WheelPull.h"

#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The task tab: the service's mission page with the member's token after "#", a pull-down that
// reloads, a back item that walks back through the page history, and the page commands
// (WebCommandController) with the task page's rules: "Login" reloads the page, a share panel's
// WeChat choices go through the system share sheet, "me_sonplan" opens the recruit page and
// "text_list" selects the first tab. Created once as the tab's root; observes "reload_task_list".
class TaskDetailViewController : public WebCommandController, public TabRoot
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
public:
    // After a login the page loads this long after it came on screen (ms).
    static constexpr int loginLoadDelayMs = 500;
    // A pull released beyond this many points refreshes the page (as far as a list's header).
    static constexpr double pullDistance = 55;

    explicit TaskDetailViewController(QObject* parent = nullptr);
    // A page on a given address, which it keeps when its view loads.
    static TaskDetailViewController* initWithUrl(const QString& url);

    QUrl viewUrl() const override;

    // "%@?v=%@&dtu=%@#%@": the configured mission URL, the channel code, the version code and the
    // member's token. The token goes only to the service's own hosts; elsewhere the page is
    // opened without it.
    static QString missionPageUrl();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void webViewDidFinishLoad(const QString& documentTitle) override;
    // The back item: one page back while it can, else the item goes.
    void pop() override;
    void loadOwnPage() override;

    // "reload_task_list" (a login): the URL takes the new token; the page loads when it next
    // comes on screen.
    void autoReload();
    bool isJustLogin() const { return m_justLogin; }

    // The pull-down (the refresh's action; its header ends after WheelPull::refreshShownMs):
    // reloads a page reached away from the mission page, else loads the mission page again.
    void pulldown();
    // The header comes and runs pulldown(), unless a refresh is under way.
    void beginRefreshing();
    // The delayed load after a login ran out.
    void loginLoadDue();
    const QTimer& loginLoadTimer() const { return m_loginLoad; }

    // Tab bar tapped again (and push cards): back one page when it can, else a pull-down.
    using WebCommandController::reload;
    void reload(const QVariant& sender) override;

private:
    bool showsMissionPage() const;
    // The back item: shown while the page can go back from a page other than the mission page.
    void updateBackItem();

    bool m_justLogin = false;
    bool m_ownUrl = false; // made with initWithUrl: the view load keeps that address
    QTimer m_loginLoad;
};

#include "platform/ShareSdkDesktop.h"

#include "core/LogCategories.h"
#include "platform/PopupLayer.h"

#include <QDebug>

DesktopChooser::DesktopChooser(const QString& title, const QString& message,
                               const QStringList& options, Handler handler)
    : m_title(title), m_message(message), m_options(options), m_handler(std::move(handler))
{
}

DesktopChooser* DesktopChooser::show(const QString& title, const QString& message,
                                     const QStringList& options, Handler handler)
{
    // Created with no parent; within this file, only choose() frees it.
    auto* chooser = new DesktopChooser(title, message, options, std::move(handler));
    PopupLayer::add(chooser);
    return chooser;
}

QString DesktopChooser::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/share/DesktopChooserView.qml");
}

void DesktopChooser::choose(int index)
{
    // m_done makes only the first valid choice count: a second click before the deferred delete
    // runs is ignored. So is an index outside the options, such as -1, or 2 when there are two
    // options.
    if (m_done || index < 0 || index >= m_options.size())
        return;
    m_done = true;
    PopupLayer::remove(this);
    // Moved into a local so the chooser holds no handler afterwards. deleteLater defers the
    // deletion to the event loop, so the object is still alive while the handler runs.
    Handler handler = std::move(m_handler);
    deleteLater();
    if (handler)
        handler(index);
}

namespace {
// Asks whether the share went through and answers with the platform's callback URL.
void askForAnswer(const ShareSdkBase& sdk, const QString& title, const QString& transaction)
{
    const ShareSdk::Platform platform = sdk.platform();
    // Success is always code 0, while cancel takes the platform's own code (WeChat -2, QQ -4,
    // Weibo -1). Both URLs are built now, so the handler captures finished URLs.
    const QUrl success = sdk.callbackUrl(0, transaction);
    const QUrl cancel = sdk.callbackUrl(ShareSdk::cancelCode(platform), transaction);
    DesktopChooser::show(QStringLiteral("分享到") + ShareSdk::platformName(platform), title,
                         {QStringLiteral("成功"), QStringLiteral("取消")},
                         [success, cancel](int index) {
                             // Index 0 is the first option, "成功"; the only other valid index, 1,
                             // maps to cancel.
                             ShareSdks::openAppWithUrl(index == 0 ? success : cancel);
                         });
}
} // namespace

bool DesktopWeChatSdk::openApp()
{
    qCInfo(lcShare) << "desktop: no WeChat app to open";
    return false;
}

bool DesktopWeChatSdk::send(const WeChatMessage& message)
{
    // With no app id registered, the send fails and no chooser is shown.
    if (appId().isEmpty())
        return false;
    askForAnswer(*this, message.title, message.transaction);
    return true;
}

bool DesktopWeChatSdk::openProfile(const QString& userName, const QString& extMsg, int profileType)
{
    Q_UNUSED(extMsg);
    Q_UNUSED(profileType);
    qCInfo(lcShare) << "desktop: no WeChat profile page for" << userName;
    return false;
}

bool DesktopQQSdk::openApp()
{
    qCInfo(lcShare) << "desktop: no QQ app to open";
    return false;
}

int DesktopQQSdk::send(const QQMessage& message)
{
    if (appId().isEmpty())
        return 6; // app not registered
    askForAnswer(*this, message.title, message.transaction);
    return 0;
}

bool DesktopWeiboSdk::openApp()
{
    qCInfo(lcShare) << "desktop: no Weibo app to open";
    return false;
}

bool DesktopWeiboSdk::send(const WeiboMessage& message)
{
    if (appId().isEmpty())
        return false;
    askForAnswer(*this, message.text, message.transaction);
    return true;
}

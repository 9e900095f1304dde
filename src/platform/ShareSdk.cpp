/*
 * Gives each share platform its codes and name, and gives each platform SDK the callback URL shape
 * it answers on: a scheme made of the platform prefix plus the registered app id, a fixed host,
 * and a result-code query key. callbackUrl builds such a URL, and handleOpenURL turns one back
 * into a response only when its scheme is registered. ShareSdks holds one installable SDK per
 * platform, creating desktop ones on demand, plus the app's URL entry, which openAppWithUrl calls
 * on a later turn.
 */
#include "platform/ShareSdk.h"

#include "core/LogCategories.h"
#include "platform/ShareSdkDesktop.h"

#include <QDebug>
#include <QTimer>
#include <QUrlQuery>

namespace ShareSdk {

int cancelCode(Platform platform)
{
    switch (platform) {
    case Platform::WeChat: return WeChatCancelCode;
    case Platform::QQ: return QQCancelCode;
    case Platform::Weibo: return WeiboCancelCode;
    }
    // Reached only for a value outside the listed enumerators.
    return -1;
}

int errorCode(Platform platform)
{
    switch (platform) {
    case Platform::WeChat: return WeChatErrorCode;
    case Platform::QQ: return QQErrorCode;
    case Platform::Weibo: return WeiboErrorCode;
    }
    return -1;
}

QString platformName(Platform platform)
{
    switch (platform) {
    case Platform::WeChat: return QStringLiteral("微信");
    case Platform::QQ: return QStringLiteral("QQ");
    case Platform::Weibo: return QStringLiteral("微博");
    }
    return {};
}

} // namespace ShareSdk

namespace {
struct CallbackShape
{
    const char* prefix;
    const char* host;
    const char* codeKey;
};

CallbackShape shapeOf(ShareSdk::Platform platform)
{
    switch (platform) {
    case ShareSdk::Platform::WeChat: return {"", "share", "errCode"};
    case ShareSdk::Platform::QQ: return {"tencent", "response_from_qq", "result"};
    case ShareSdk::Platform::Weibo: return {"wb", "response", "statusCode"};
    }
    return {"", "", ""};
}
} // namespace

QString ShareSdkBase::callbackScheme(const QString& appId) const
{
    return (QLatin1String(shapeOf(m_platform).prefix) + appId).toLower();
}

void ShareSdkBase::rememberAppId(const QString& appId)
{
    m_appId = appId;
    // Every registered scheme is kept, lowercased, so callbacks for an earlier app id are still
    // accepted while callbackUrl uses only the latest one.
    m_registeredIds.insert(callbackScheme(appId));
}

QUrl ShareSdkBase::callbackUrl(int code, const QString& transaction) const
{
    const CallbackShape shape = shapeOf(m_platform);
    QUrl url;
    url.setScheme(callbackScheme(m_appId));
    url.setHost(QLatin1String(shape.host));
    QUrlQuery query;
    query.addQueryItem(QLatin1String(shape.codeKey), QString::number(code));
    // The query keeps what it is given as already encoded: the transaction is encoded first,
    // so that a "%", "+", "&" or "=" in it comes back as written.
    if (!transaction.isEmpty())
        query.addQueryItem(QStringLiteral("transaction"),
                           QString::fromLatin1(QUrl::toPercentEncoding(transaction)));
    url.setQuery(query);
    return url;
}

std::optional<ShareSdk::Response> ShareSdkBase::handleOpenURL(const QUrl& url) const
{
    const CallbackShape shape = shapeOf(m_platform);
    // Schemes compare in lowercase; an unregistered scheme, another host, or a missing or
    // non-integer code means the URL is not this SDK's answer.
    if (!url.isValid() || !m_registeredIds.contains(url.scheme().toLower())
        || url.host() != QLatin1String(shape.host))
        return std::nullopt;
    const QUrlQuery query(url);
    const QString codeKey = QLatin1String(shape.codeKey);
    if (!query.hasQueryItem(codeKey))
        return std::nullopt;
    bool ok = false;
    const int code = query.queryItemValue(codeKey).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // The transaction is fully decoded, which undoes the encoding from callbackUrl; a missing one
    // reads as empty.
    return ShareSdk::Response{m_platform, code,
                              query.queryItemValue(QStringLiteral("transaction"),
                                                   QUrl::FullyDecoded)};
}

bool WeChatSdk::registerApp(const QString& appId, const QString& description)
{
    Q_UNUSED(description);
    // An empty id is refused and leaves earlier registrations untouched.
    if (appId.isEmpty())
        return false;
    rememberAppId(appId);
    return true;
}

bool QQSdk::registerApp(const QString& appId)
{
    if (appId.isEmpty())
        return false;
    rememberAppId(appId);
    return true;
}

bool WeiboSdk::registerApp(const QString& appKey)
{
    if (appKey.isEmpty())
        return false;
    rememberAppId(appKey);
    return true;
}

namespace {
struct Installed
{
    std::shared_ptr<WeChatSdk> wechat;
    std::shared_ptr<QQSdk> qq;
    std::shared_ptr<WeiboSdk> weibo;
    ShareSdks::UrlEntry entry;
};

Installed& installed()
{
    static Installed sdks;
    return sdks;
}

template <class Sdk, class Desktop>
Sdk* orDesktop(std::shared_ptr<Sdk>& slot)
{
    // An empty slot, whether never installed or cleared by reset, is filled with that platform's
    // desktop SDK.
    if (!slot)
        slot = std::make_shared<Desktop>();
    return slot.get();
}
} // namespace

WeChatSdk* ShareSdks::wechat()
{
    return orDesktop<WeChatSdk, DesktopWeChatSdk>(installed().wechat);
}

QQSdk* ShareSdks::qq()
{
    return orDesktop<QQSdk, DesktopQQSdk>(installed().qq);
}

WeiboSdk* ShareSdks::weibo()
{
    return orDesktop<WeiboSdk, DesktopWeiboSdk>(installed().weibo);
}

void ShareSdks::install(std::shared_ptr<WeChatSdk> wechat, std::shared_ptr<QQSdk> qq,
                        std::shared_ptr<WeiboSdk> weibo)
{
    // A nullptr argument lets the matching getter create the desktop SDK again on its next call.
    installed().wechat = std::move(wechat);
    installed().qq = std::move(qq);
    installed().weibo = std::move(weibo);
}

void ShareSdks::reset()
{
    // Unlike install, this also clears the URL entry.
    installed() = Installed{};
}

void ShareSdks::setUrlEntry(UrlEntry entry)
{
    installed().entry = std::move(entry);
}

bool ShareSdks::hasUrlEntry()
{
    return bool(installed().entry);
}

void ShareSdks::openAppWithUrl(const QUrl& url)
{
    // The entry is looked up when the timer fires rather than at the call, so an entry set or
    // cleared in between decides the outcome; with none, only the scheme is logged.
    QTimer::singleShot(0, [url] {
        if (installed().entry)
            installed().entry(url);
        else
            qCWarning(lcShare) << "share callback with no URL entry:" << url.scheme();
    });
}

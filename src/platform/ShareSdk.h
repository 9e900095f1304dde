#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

// The share platforms' SDKs (WeChat, QQ/QZone, Weibo): register the app, test whether the
// platform app is installed, open it, send a web-page or image message, and recognise the
// callback URL through which the platform app answers. On a phone each is the vendor SDK; on
// the desktop a stand-in asks the person running the app; tests install a recording fake.
//
// Callback URLs (the platform app opens the app with them; they carry the send's transaction):
//   WeChat  <wechat app id>://share?errCode=<n>&transaction=<t>      0 = success, -2 = cancel
//   QQ      tencent<qq app id>://response_from_qq?result=<n>&transaction=<t>   "0" = success
//   Weibo   wb<weibo app key>://response?statusCode=<n>&transaction=<t>        0 = success

namespace ShareSdk {

enum class Platform { WeChat, QQ, Weibo };

// A platform's answer read from its callback URL.
struct Response
{
    Platform platform = Platform::WeChat;
    int code = 0; // the platform's result; 0 is success
    QString transaction;
};

// Result codes the platforms answer with besides 0.
constexpr int WeChatCancelCode = -2;
constexpr int WeChatErrorCode = -1;
constexpr int QQCancelCode = -4;
constexpr int QQErrorCode = -1;
constexpr int WeiboCancelCode = -1;
constexpr int WeiboErrorCode = -2;

// The result code a platform uses for a cancelled or failed send.
int cancelCode(Platform platform);
int errorCode(Platform platform);

QString platformName(Platform platform); // "微信", "QQ", "微博"

} // namespace ShareSdk

// The common part of the three SDKs: the registered app ids and the callback URLs.
class ShareSdkBase
{
public:
    explicit ShareSdkBase(ShareSdk::Platform platform) : m_platform(platform) {}
    virtual ~ShareSdkBase() = default;

    ShareSdk::Platform platform() const { return m_platform; }

    virtual bool isInstalled() const = 0;
    virtual bool openApp() = 0;

    // The app id registered last (null before any registration).
    QString appId() const { return m_appId; }
    // The callback URL this platform answers a send with.
    QUrl callbackUrl(int code, const QString& transaction) const;
    // The answer carried by a URL when it is this platform's callback URL for an app id
    // registered in this run; nothing for any other URL.
    std::optional<ShareSdk::Response> handleOpenURL(const QUrl& url) const;

protected:
    void rememberAppId(const QString& appId);

private:
    QString callbackScheme(const QString& appId) const;

    ShareSdk::Platform m_platform;
    QString m_appId;
    QSet<QString> m_registeredIds;
};

// A WeChat message: a web page (URL and JPEG thumbnail) or an image (PNG data, no thumbnail).
struct WeChatMessage
{
    int scene = 0; // 0 chat, 1 Moments timeline
    QString title;
    QString description;
    bool isImage = false;
    QByteArray imageData;  // PNG, image messages
    QString webpageUrl;    // web-page messages; null when there is none
    QByteArray thumbData;  // JPEG, web-page messages; empty when there is none
    QString transaction;
};

class WeChatSdk : public ShareSdkBase
{
public:
    WeChatSdk() : ShareSdkBase(ShareSdk::Platform::WeChat) {}
    virtual bool registerApp(const QString& appId, const QString& description);
    // Sends a message; true when it was handed to WeChat.
    virtual bool send(const WeChatMessage& message) = 0;
    // Opens an official account's profile page in WeChat.
    virtual bool openProfile(const QString& userName, const QString& extMsg, int profileType) = 0;
};

// A QQ message: a link ("news", content type 3) with a preview URL or preview data, or an image.
struct QQMessage
{
    enum Destination { QQ = 0, QZone = 1 };
    Destination destination = QQ;
    bool isImage = false;
    QByteArray imageData;      // PNG, image messages
    QString title;
    QString description;
    QString url;               // link messages; null when there is none
    QString previewImageUrl;   // null when the preview is data
    QByteArray previewImageData; // JPEG
    int targetContentType = 3; // news
    QString transaction;
};

class QQSdk : public ShareSdkBase
{
public:
    QQSdk() : ShareSdkBase(ShareSdk::Platform::QQ) {}
    // Creates the authorisation object that keeps the SDK registered.
    virtual bool registerApp(const QString& appId);
    // Sends a message; the SDK's result code (0 sent, -1 failed, 1 no QQ, 2 unsupported,
    // 3-5 bad parameters, 6 app not registered).
    virtual int send(const QQMessage& message) = 0;
};

// A Weibo message: text plus either a web-page media object or an image.
struct WeiboMessage
{
    QString text;
    bool isImage = false;
    QByteArray imageData;   // PNG, image messages
    QString objectId;       // web-page media object
    QString mediaTitle;
    QByteArray thumbData;   // JPEG
    QString webpageUrl;     // null when there is none
    QString transaction;
};

class WeiboSdk : public ShareSdkBase
{
public:
    WeiboSdk() : ShareSdkBase(ShareSdk::Platform::Weibo) {}
    virtual void setDebugMode(bool on) { m_debug = on; }
    bool debugMode() const { return m_debug; }
    virtual bool registerApp(const QString& appKey);
    virtual bool send(const WeiboMessage& message) = 0;

private:
    bool m_debug = false;
};

// The installed SDKs, and the app's URL entry through which callback URLs come back.
class ShareSdks
{
public:
    static WeChatSdk* wechat();
    static QQSdk* qq();
    static WeiboSdk* weibo();
    // Installs SDKs (tests); a nullptr puts the desktop stand-in back.
    static void install(std::shared_ptr<WeChatSdk> wechat, std::shared_ptr<QQSdk> qq,
                        std::shared_ptr<WeiboSdk> weibo);
    static void reset();

    // The app's URL entry (the application delegate's open-URL road). Callback URLs are
    // delivered to it on a later turn of the loop, exactly as a platform app opening the app.
    using UrlEntry = std::function<bool(const QUrl& url)>;
    static void setUrlEntry(UrlEntry entry);
    static bool hasUrlEntry();
    static void openAppWithUrl(const QUrl& url);
};

/*
 * Singleton that sends shares to the QQ/QZone, Weibo and WeChat SDKs and reports confirmed shares
 * to the service. shareWithType first calls startShare, which stores the code and object and, for
 * codes from ShareChannelQQ to ShareChannelQZone, creates a transaction and the single pending
 * entry; it then calls the platform sender, and a failed send drops that entry. Callback URLs
 * return through handleOpenURL, where takePending matches each SDK answer to the pending entry,
 * and the entry is reported only when the result code is 0. report picks the service endpoint from
 * the object's purpose and reportPath.
 */
#include "share/ShareManger.h"

#include "share/ShareMessages.h"
#include "share/ShareReport.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "platform/ShareSdk.h"
#include "ui/ShowAlert.h"

#include <QUuid>

const QString ShareManger::WeChatAppId = QStringLiteral("wx7a3c9e1f5b2d8046");
const QString ShareManger::QQAppId = QStringLiteral("1105823719");
const QString ShareManger::WeiboAppKey = QStringLiteral("384751926");

namespace {
// Storage for the singleton pointer; manger() fills it on its first call.
ShareManger*& instance()
{
    static ShareManger* manger = nullptr;
    return manger;
}

// Maps a share code to the SDK whose answer can close it. Any code other than QQ, QZone or Weibo
// counts as WeChat, which covers both chat and Moments.
ShareSdk::Platform platformOf(int type)
{
    switch (type) {
    case ShareChannelQQ:
    case ShareChannelQZone:
        return ShareSdk::Platform::QQ;
    case ShareChannelWeibo:
        return ShareSdk::Platform::Weibo;
    default:
        return ShareSdk::Platform::WeChat;
    }
}
} // namespace

ShareManger::ShareManger(QObject* parent) : QObject(parent) {}

ShareManger* ShareManger::manger()
{
    // Function-local statics are initialised once, thread-safely.
    static const bool created = [] {
        instance() = new ShareManger;
        return true;
    }();
    Q_UNUSED(created);
    return instance();
}

void ShareManger::resetForTests()
{
    // Clears the state but keeps the same instance, so pointers obtained earlier still point to
    // it.
    ShareManger* manger = ShareManger::manger();
    manger->m_type = 0;
    manger->m_object.reset();
    manger->m_lastTransaction.clear();
    manger->m_pending.reset();
}

void ShareManger::registerShareManger()
{
    const QString version = ConfigManger::manger()->shortVersion();
    ShareSdks::wechat()->registerApp(WeChatAppId, version);
    ShareSdks::weibo()->setDebugMode(true);
    ShareSdks::qq()->registerApp(QQAppId);
    ShareSdks::weibo()->registerApp(WeiboAppKey);
    // A URL entry that is already installed is left in place; only when there is none do callback
    // URLs go to handleOpenURL.
    if (!ShareSdks::hasUrlEntry())
        ShareSdks::setUrlEntry([](const QUrl& url) { return ShareManger::manger()->handleOpenURL(url); });
}

QString ShareManger::startShare(int type, const ShareObject& object)
{
    // The code and object are stored for every code, even codes that send nothing, because QQShare
    // reads m_type to choose between QQ and QZone.
    m_type = type;
    m_object = object;
    m_lastTransaction.clear();
    // A share that got no answer is given up: only the newest one waits.
    m_pending.reset();
    // A code outside the range leaves no transaction and no pending share, so any answer that
    // arrives afterwards reports nothing.
    if (type < ShareChannelQQ || type > ShareChannelQZone)
        return {}; // codes that send nothing
    m_lastTransaction = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_pending = PendingShare{m_lastTransaction, type, object};
    return m_lastTransaction;
}

void ShareManger::dropPending(const QString& transaction)
{
    // Comparing transactions stops this drop from clearing a pending share that started after the
    // failed one.
    if (m_pending && m_pending->transaction == transaction)
        m_pending.reset();
}

bool ShareManger::shareWithType(int type, const ShareObject& object)
{
    // Must run before the senders, because they read m_lastTransaction and QQShare reads m_type.
    startShare(type, object);
    switch (type) {
    case ShareChannelQQ:
    case ShareChannelQZone:
        QQShare(object);
        break;
    case ShareChannelWeibo:
        weiboShare(object);
        break;
    case ShareChannelWeChat:
    case ShareChannelWeChatTimeline:
        wxShare(type, object);
        break;
    default:
        break;
    }
    return false;
}

bool ShareManger::wxShare(int type, const ShareObject& object)
{
    const QString version = ConfigManger::manger()->shortVersion();
    const QString configured = ShareMessages::configuredWeChatAppId();
    // The article's own app id wins, then the configured one. With neither, this call registers no
    // app id.
    if (!object.wxAppId.isEmpty())
        ShareSdks::wechat()->registerApp(object.wxAppId, version);
    else if (!configured.isEmpty())
        ShareSdks::wechat()->registerApp(configured, version);

    // The transaction goes into the message so that a platform which echoes it back can be matched
    // in takePending.
    const bool sent = ShareSdks::wechat()->send(
        ShareMessages::wechat(type, object, m_lastTransaction));
    if (!sent)
        dropPending(m_lastTransaction);
    return sent;
}

bool ShareManger::weiboShare(const ShareObject& object)
{
    const bool sent = ShareSdks::weibo()->send(ShareMessages::weibo(object, m_lastTransaction));
    if (!sent)
        dropPending(m_lastTransaction);
    return sent;
}

void ShareManger::QQShare(const ShareObject& object)
{
    if (m_type != ShareChannelQQ && m_type != ShareChannelQZone)
        return; // the destination comes from the held code
    // The QQ SDK returns an int: 0 means sent. Any other value drops the pending share, and
    // handleSendResult alerts for the known codes.
    const int result = ShareSdks::qq()->send(ShareMessages::qq(m_type, object, m_lastTransaction));
    if (result != 0)
        dropPending(m_lastTransaction);
    handleSendResult(result);
}

bool ShareManger::handleSendResult(int code)
{
    QString message;
    switch (code) {
    case -1: message = QStringLiteral("发送失败"); break;
    case 1: message = QStringLiteral("未安装手Q"); break;
    case 2: message = QStringLiteral("API接口不支持"); break;
    case 3:
    case 4:
    case 5: message = QStringLiteral("发送参数错误"); break;
    case 6: message = QStringLiteral("App未注册"); break;
    // Codes without a message, such as 0 or any unlisted value, show no alert.
    default: break;
    }
    if (!message.isEmpty())
        ShowAlert({QStringLiteral("Error"), message, {QStringLiteral("取消")}, nullptr});
    return code == 0;
}

std::optional<ShareManger::PendingShare> ShareManger::takePending(const ShareSdk::Response& response)
{
    // For example, with a QZone share pending (the QQ platform), a Weibo answer returns nothing
    // and the pending share stays.
    if (!m_pending || platformOf(m_pending->type) != response.platform)
        return std::nullopt;
    // An answer without a transaction (a platform that echoes none) is the waiting share's.
    if (!response.transaction.isEmpty() && response.transaction != m_pending->transaction)
        return std::nullopt;
    // exchange returns the pending share and empties m_pending in one step, so the same share
    // cannot be taken twice.
    return std::exchange(m_pending, std::nullopt);
}

bool ShareManger::handleOpenURL(const QUrl& url)
{
    // QQ, then Weibo, then WeChat each get the URL; the answer is WeChat's own.
    bool handledByWeChat = false;
    // All three SDKs see the URL, even after one of them has answered; an SDK that does not
    // recognise the URL returns no response.
    const ShareSdkBase* sdks[] = {ShareSdks::qq(), ShareSdks::weibo(), ShareSdks::wechat()};
    for (const ShareSdkBase* sdk : sdks) {
        const std::optional<ShareSdk::Response> response = sdk->handleOpenURL(url);
        if (!response)
            continue;
        if (sdk == ShareSdks::wechat())
            handledByWeChat = true;
        const std::optional<PendingShare> share = takePending(*response);
        // An answer with a failure code still takes the pending share, so a later success answer
        // for it reports nothing.
        if (share && response->code == 0)
            report(*share);
    }
    return handledByWeChat;
}

void ShareManger::report()
{
    if (m_pending)
        report(*std::exchange(m_pending, std::nullopt));
}

void ShareManger::report(const PendingShare& share)
{
    const ShareObject& object = share.object;
    // A share with report off is dropped here without any request, and it has already left
    // m_pending.
    if (!object.report)
        return;
    const QString token = ShareReport::token();
    // Web-page shares report to the mission endpoint with share_id as missionId, and the service's
    // reply is ignored.
    if (object.purpose == SharePurposeWebPage) {
        ShareReport::send(QStringLiteral("api/mission/addMissionShare"),
                          {{QStringLiteral("platform"), share.type},
                           {QStringLiteral("missionId"), object.share_id},
                           {QStringLiteral("token"), token}},
                          ShareReport::Answer::Ignored);
        return;
    }
    // Invite shares send no content id; the reply goes to ShareReport::postSuccess.
    if (object.purpose == SharePurposeInvite) {
        ShareReport::send(QStringLiteral("api/member/shareInvite"),
                          {{QStringLiteral("platform"), share.type},
                           {QStringLiteral("token"), token}},
                          ShareReport::Answer::Credited, &ShareReport::postSuccess);
        return;
    }
    // A non-zero reportPath selects the image-money endpoint, and its replies do not call
    // postSuccess.
    const QString path = object.reportPath != 0 ? QStringLiteral("api/imageMoney/addShare")
                                                : QStringLiteral("api/content/addShare");
    const bool recordMoments = share.type == ShareChannelWeChatTimeline
        && object.purpose == SharePurposeArticle && object.isHighPrice == 2;
    const bool notify = object.reportPath == 0;
    ShareReport::send(path,
                      {{QStringLiteral("contentId"), object.share_id},
                       {QStringLiteral("platform"), share.type},
                       {QStringLiteral("token"), token}},
                      ShareReport::Answer::Credited,
                      [recordMoments, notify](const QJsonObject& reply) {
                          // The Moments record is written inside the reply callback, so the
                          // rate-limit count grows when this callback runs, not when the share is
                          // sent.
                          if (recordMoments)
                              ShareManger::manger()->record();
                          if (notify)
                              ShareReport::postSuccess(reply);
                      });
}

bool ShareManger::followBizWithUserName(const QString& userName, const QString& msg)
{
    return ShareSdks::wechat()->openProfile(userName, msg, 0);
}

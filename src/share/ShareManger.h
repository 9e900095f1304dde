#pragma once

#include "model/ShareObject.h"
#include "platform/ShareSdk.h"

#include <QObject>
#include <QUrl>

#include <optional>

// Hands shares to WeChat, QQ/QZone and Weibo (through src/platform/ShareSdk.h) and turns a share
// the platform app confirms into a report to the service. Keeps the local rate limit of WeChat
// Moments shares of high-price articles in the document "wx_timeline_share_record".
//
// One share at a time waits for its platform's answer: starting a share (whatever its code)
// drops the one still waiting, so an answer that never comes holds nothing. Each share sent gets
// a transaction; where the platform echoes it in its callback URL (the desktop stand-ins do),
// only the answer of that very share counts. An answer that carries only its result code counts
// for the waiting share when it comes from that share's platform. A share is reported at most
// once, with what it held when it was sent: a second answer, or an answer matching no waiting
// share, reports nothing.
class ShareManger : public QObject
{
    Q_OBJECT
public:
    static ShareManger* manger();
    // Forgets the held and in-flight shares (tests).
    static void resetForTests();

    // The app's own platform registrations.
    static const QString WeChatAppId;
    static const QString QQAppId;
    static const QString WeiboAppKey;

    // Registers the app with the three SDKs; routes callback URLs here when the app has not
    // installed its own URL entry.
    void registerShareManger();

    // Keeps the code and object as the last share started, then sends: 1, 5 to QQ/QZone, 2 to
    // Weibo, 3, 4 to WeChat chat/Moments; other codes send nothing. Always false.
    bool shareWithType(int type, const ShareObject& object);
    bool wxShare(int type, const ShareObject& object);
    bool weiboShare(const ShareObject& object);
    void QQShare(const ShareObject& object);
    // Alerts for a failed QQ send; true when the result is a success.
    bool handleSendResult(int code);

    // Every URL the app is opened with comes here and goes to the QQ, Weibo and WeChat SDKs in
    // turn; the result is WeChat's: true only for a WeChat callback URL. A success answer of
    // any platform reports the waiting share it belongs to.
    bool handleOpenURL(const QUrl& url);

    // Reports the waiting share (the last one started, when it still waits for its answer).
    void report();

    // The Moments rate limit: false while the current window is full.
    bool canShare();
    // Appends now to the Moments share record.
    void record();

    bool followBizWithUserName(const QString& userName, const QString& msg);

    int type() const { return m_type; }
    const std::optional<ShareObject>& object() const { return m_object; }
    // 1 while a share waits for its answer, else 0.
    int pendingCount() const { return m_pending ? 1 : 0; }

private:
    struct PendingShare
    {
        QString transaction;
        int type = 0;
        ShareObject object;
    };

    explicit ShareManger(QObject* parent = nullptr);
    QString startShare(int type, const ShareObject& object);
    void dropPending(const QString& transaction);
    std::optional<PendingShare> takePending(const ShareSdk::Response& response);
    void report(const PendingShare& share);

    int m_type = 0;
    std::optional<ShareObject> m_object;
    QString m_lastTransaction;
    std::optional<PendingShare> m_pending;
};

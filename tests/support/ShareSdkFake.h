#pragma once

#include "platform/ShareSdk.h"

#include <QList>
#include <QStringList>

// Recording fakes of the share SDKs for tests. Each records what it was given and answers a send
// as scripted: with the platform's success, cancel or error callback URL through the app's URL
// entry (on a later turn of the loop, as a platform app would), or not at all.
namespace FakeShareSdk {
enum class Answer { Success, Cancel, Error, NoAnswer };

// Answers one send of a fake as scripted.
void answer(const ShareSdkBase& sdk, Answer answer, const QString& transaction);
} // namespace FakeShareSdk

class FakeWeChatSdk : public WeChatSdk
{
public:
    bool isInstalled() const override { return installed; }
    bool openApp() override { ++openCount; return installed; }
    bool registerApp(const QString& appId, const QString& description) override;
    bool send(const WeChatMessage& message) override;
    bool openProfile(const QString& userName, const QString& extMsg, int profileType) override;

    bool installed = true;
    bool sendResult = true;
    FakeShareSdk::Answer answer = FakeShareSdk::Answer::Success;
    int openCount = 0;
    QStringList registrations; // "appId|description"
    QList<WeChatMessage> messages;
};

class FakeQQSdk : public QQSdk
{
public:
    bool isInstalled() const override { return installed; }
    bool openApp() override { ++openCount; return installed; }
    bool registerApp(const QString& appId) override;
    int send(const QQMessage& message) override;

    bool installed = true;
    int sendResult = 0;
    FakeShareSdk::Answer answer = FakeShareSdk::Answer::Success;
    int openCount = 0;
    QStringList registrations;
    QList<QQMessage> messages;
};

class FakeWeiboSdk : public WeiboSdk
{
public:
    bool isInstalled() const override { return installed; }
    bool openApp() override { ++openCount; return installed; }
    bool registerApp(const QString& appKey) override;
    void setDebugMode(bool on) override;
    bool send(const WeiboMessage& message) override;

    bool installed = true;
    bool sendResult = true;
    FakeShareSdk::Answer answer = FakeShareSdk::Answer::Success;
    int openCount = 0;
    QStringList registrations; // "debug:1", then the app key
    QList<WeiboMessage> messages;
};

// The three fakes installed together (ShareSdks::install); the URL entry is left as it is.
struct FakeShareSdks
{
    std::shared_ptr<FakeWeChatSdk> wechat = std::make_shared<FakeWeChatSdk>();
    std::shared_ptr<FakeQQSdk> qq = std::make_shared<FakeQQSdk>();
    std::shared_ptr<FakeWeiboSdk> weibo = std::make_shared<FakeWeiboSdk>();

    static FakeShareSdks install();
    // Scripts the same answer on all three.
    void answerWith(FakeShareSdk::Answer answer);
};

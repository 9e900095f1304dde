#include "ShareSdkFake.h"

// Success maps to code 0, and cancel and error use the platform's own codes. NoAnswer opens no
// URL, so the transaction stays unanswered.
void FakeShareSdk::answer(const ShareSdkBase& sdk, Answer answer, const QString& transaction)
{
    switch (answer) {
    case Answer::Success:
        ShareSdks::openAppWithUrl(sdk.callbackUrl(0, transaction));
        break;
    case Answer::Cancel:
        ShareSdks::openAppWithUrl(sdk.callbackUrl(ShareSdk::cancelCode(sdk.platform()), transaction));
        break;
    case Answer::Error:
        ShareSdks::openAppWithUrl(sdk.callbackUrl(ShareSdk::errorCode(sdk.platform()), transaction));
        break;
    case Answer::NoAnswer:
        break;
    }
}

bool FakeWeChatSdk::registerApp(const QString& appId, const QString& description)
{
    registrations.append(appId + u'|' + description);
    return WeChatSdk::registerApp(appId, description);
}

bool FakeWeChatSdk::send(const WeChatMessage& message)
{
    messages.append(message);
    if (sendResult)
        FakeShareSdk::answer(*this, answer, message.transaction);
    return sendResult;
}

bool FakeWeChatSdk::openProfile(const QString& userName, const QString& extMsg, int profileType)
{
    // The profile call is logged in `registrations` as "profile|name|ext|type" and never answered
    // through a URL.
    registrations.append(QStringLiteral("profile|%1|%2|%3").arg(userName, extMsg).arg(profileType));
    return sendResult;
}

bool FakeQQSdk::registerApp(const QString& appId)
{
    registrations.append(appId);
    return QQSdk::registerApp(appId);
}

int FakeQQSdk::send(const QQMessage& message)
{
    messages.append(message);
    // For QQ, a send result of 0 means success, which is the opposite of the bool fakes.
    if (sendResult == 0)
        FakeShareSdk::answer(*this, answer, message.transaction);
    return sendResult;
}

bool FakeWeiboSdk::registerApp(const QString& appKey)
{
    registrations.append(appKey);
    return WeiboSdk::registerApp(appKey);
}

void FakeWeiboSdk::setDebugMode(bool on)
{
    registrations.append(QStringLiteral("debug:%1").arg(on ? 1 : 0));
    WeiboSdk::setDebugMode(on);
}

bool FakeWeiboSdk::send(const WeiboMessage& message)
{
    messages.append(message);
    if (sendResult)
        FakeShareSdk::answer(*this, answer, message.transaction);
    return sendResult;
}

FakeShareSdks FakeShareSdks::install()
{
    FakeShareSdks fakes;
    // The returned struct holds the same shared pointers that were handed to ShareSdks::install.
    ShareSdks::install(fakes.wechat, fakes.qq, fakes.weibo);
    return fakes;
}

void FakeShareSdks::answerWith(FakeShareSdk::Answer answer)
{
    // Only the outcome changes; each fake's `sendResult` is untouched, so a failing send still
    // gets no answer.
    wechat->answer = answer;
    qq->answer = answer;
    weibo->answer = answer;
}
